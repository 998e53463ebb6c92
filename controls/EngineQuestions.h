#pragma once

// Start-up wiring: the engine's questions on separators and on literary or numeric words are
// put to the user in the alert dialog, as multiple-choice questions that no key can silence.
void connectEngineQuestionsToAlert();
