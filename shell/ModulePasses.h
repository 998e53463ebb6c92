#pragma once

// The program's start-up and closing passes over its module state.

// Before any window opens: the objective, the engine's work arrays, the tab strip's picture
// caches, the file kinds, and the connections that let the lower layers reach the user through the
// shell.
void runSetUpPass();

// After the event loop has returned, while the application object still exists: releases the
// cached fonts, the single-instance windows, the file kinds, the engine's arrays, the
// remembered folders, the picture caches and the parameter dictionary, in that order.
void runClosingPass();
