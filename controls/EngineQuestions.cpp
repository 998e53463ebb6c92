/*
 * Gives the engine a callback that asks each question in a fresh w_alerte with three buttons and
 * no key, returning its answer.
 */
#include "controls/EngineQuestions.h"

#include "controls/w_alerte.h"
#include "engine/braille.h"

void connectEngineQuestionsToAlert()
{
    braille::definir_questionneur([](const QString& texte, const QString& bouton1,
                                     const QString& bouton2, const QString& bouton3) {
        return w_alerte().proposition_multi_boutons(texte, bouton1, bouton2, bouton3, QString());
    });
}
