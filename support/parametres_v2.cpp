// The parameter dictionary, the save/restore walk and the typed transfers.

#include "support/parametres_v2.h"

#include "platform/RaisingCheckBox.h"
#include "platform/RaisingPopupMenu.h"
#include "platform/RaisingTextArea.h"
#include "support/SettingsXml.h"
#include "support/bibliotheque_v2.h"

#include <QPointer>
#include <QStringTokenizer>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace parametres_v2 {

namespace {
using bibliotheque_v2::isWord;

// A function-local static, so the pointer exists from its first use whatever order the files are
// initialized in; it stays null until createDictionary.
std::unique_ptr<ParameterDictionary>& dictionary()
{
    static std::unique_ptr<ParameterDictionary> instance;
    return instance;
}

// One registered level. owner is a guarded pointer that turns null when its object is destroyed.
// ownedByTheRun marks a level registered with a null owner, which a null pointer alone could not
// tell apart from a destroyed owner.
struct RegisteredLevel
{
    QPointer<const QObject> owner;
    bool ownedByTheRun = false;
    Level level;
};

std::vector<RegisteredLevel>& levels()
{
    static std::vector<RegisteredLevel> list;
    return list;
}

// Stored in place of an empty text area, so that the stored value is never empty; importe_xml
// counts a reading that meets an element without content as a failure.
const QString k_marqueur_vide = QStringLiteral("\u007F");

enum class Direction
{
    Export,
    Import,
    None,
};

// Anything but the two words gives None, which transfer ignores without leaving a trace.
Direction direction(const QString& sens)
{
    if (isWord(sens, "export")) {
        return Direction::Export;
    }
    if (isWord(sens, "import")) {
        return Direction::Import;
    }
    return Direction::None;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Any text other than the word True, an empty or garbled one included, reads as false.
bool readBool(const QString& text)
{
    return isWord(text, "True");
}

// Runs one transfer: the dictionary must exist and the direction be known; anything that
// goes wrong is traced under the transfer's kind word.
template <class Body>
void transfer(const char* kind, const QString& sens, bool controlPresent, Body body)
{
    try {
        const Direction way = direction(sens);
        // An unknown direction returns before the dictionary or the control is checked, so it
        // leaves no trace at all.
        if (way == Direction::None) {
            return;
        }
        ParameterDictionary* table = dictionary().get();
        // controlPresent is tested before the body runs, which lets each body dereference its
        // control pointer without checking it again.
        if (!table || !controlPresent) {
            erreur_parametre(ParameterError::Other, QLatin1String(kind));
            return;
        }
        body(*table, way);
    } catch (...) {
        erreur_parametre(ParameterError::Other, QLatin1String(kind));
    }
}

QString key(const QString& section, const QString& name)
{
    // Example: section "prefs" and a control named "cb" give the key "prefs_cb".
    return section + QLatin1Char('_') + name;
}

// A value kept as one text under its key: written on export, read back on import when the
// key is there.
template <class Value, class Write, class Read>
void transferValue(const char* kind, Value& valeur, const QString& sens, const QString& section,
                   const QString& nom, Write write, Read read)
{
    // controlPresent is passed as true because a plain variable cannot be missing; on import, a
    // key that is not there leaves the variable unchanged.
    transfer(kind, sens, true, [&](ParameterDictionary& table, Direction way) {
        const QString cle = key(section, nom);
        if (way == Direction::Export) {
            table.setValue(cle, write(valeur));
        } else if (table.hasKey(cle)) {
            valeur = read(table.value(cle));
        }
    });
}
} // namespace

ParameterDictionary* dictionnaire_parametres()
{
    return dictionary().get();
}

void createDictionary()
{
    dictionary() = std::make_unique<ParameterDictionary>();
}

void releaseDictionary()
{
    dictionary().reset();
}

void registerLevel(const QObject* owner, Level level)
{
    // Appended at the end, so a level registered later is visited after every earlier one.
    levels().push_back({QPointer<const QObject>(owner), owner == nullptr, std::move(level)});
}

void clearLevels()
{
    levels().clear();
}

void import_export_parametres(const QString& nature, const QString& sens)
{
    try {
        // A level may register or drop levels while it runs: walk a copy.
        std::vector<RegisteredLevel> walk;
        for (const RegisteredLevel& level : levels()) {
            // Levels whose owner is gone are dropped from the stored list as well, so dead entries
            // do not pile up from walk to walk.
            if (level.ownedByTheRun || level.owner) {
                walk.push_back(level);
            }
        }
        // Levels registered during the walk are appended to this pruned list, so they are first
        // visited in the next walk.
        levels() = walk;
        for (const RegisteredLevel& level : walk) {
            // Checked again: the copy's QPointer turns null too, so an owner destroyed by an
            // earlier level during this same walk is skipped.
            if (level.ownedByTheRun || level.owner) {
                level.level(nature, sens);
            }
        }
    } catch (...) {
        // A single exception ends the loop, so every later level misses this walk.
        bibliotheque_v2::msgdebug(
            QStringLiteral("Exception en parametres_v2.import_export_parametres"));
    }
}

QString integerText(qint32 value)
{
    return QString::number(value);
}

QString doubleText(double value)
{
    // The shortest text that reads back as the same double: 2.11 is written "2.11".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

double readDouble(QStringView text)
{
    return bibliotheque_v2::leadingNumber(text);
}

qint32 readInteger(QStringView text)
{
    // Example: "3.9" gives 3 and "-3.9" gives -3 (truncation toward zero); "1e12" gives 2147483647
    // and "-1e12" gives -2147483648; NaN gives 0. The limits are tested before the cast because
    // casting an out-of-range double to an integer is undefined behaviour.
    const double number = std::trunc(readDouble(text));
    if (std::isnan(number)) {
        return 0;
    }
    if (number >= static_cast<double>(std::numeric_limits<qint32>::max())) {
        return std::numeric_limits<qint32>::max();
    }
    if (number <= static_cast<double>(std::numeric_limits<qint32>::min())) {
        return std::numeric_limits<qint32>::min();
    }
    return static_cast<qint32>(number);
}

void parametre_checkbox(RaisingCheckBox* case_a_cocher, const QString& sens, const QString& section)
{
    transfer("checkbox", sens, case_a_cocher != nullptr,
             [&](ParameterDictionary& table, Direction way) {
                 // The key uses the control's object name, so two check boxes with the same name
                 // in one section share a single stored value.
                 const QString cle = key(section, case_a_cocher->objectName());
                 if (way == Direction::Export) {
                     table.setValue(cle, boolText(case_a_cocher->value()));
                 } else if (table.hasKey(cle)) {
                     case_a_cocher->setValue(readBool(table.value(cle)));
                 }
             });
}

void parametre_boolean(bool& valeur, const QString& sens, const QString& section,
                       const QString& nom)
{
    transferValue("boolean", valeur, sens, section, nom, boolText, readBool);
}

void parametre_integer(qint32& valeur, const QString& sens, const QString& section,
                       const QString& nom)
{
    transferValue("integer", valeur, sens, section, nom, integerText, readInteger);
}

void parametre_double(double& valeur, const QString& sens, const QString& section,
                      const QString& nom)
{
    transferValue("double", valeur, sens, section, nom, doubleText, readDouble);
}

void parametre_tableau_integer(QList<qint32>& valeurs, const QString& sens, const QString& section,
                               const QString& nom)
{
    transfer("tableau_integer", sens, true, [&](ParameterDictionary& table, Direction way) {
        const QString cle = key(section, nom);
        if (way == Direction::Export) {
            QStringList pieces;
            for (const qint32 valeur : valeurs) {
                pieces.append(integerText(valeur));
            }
            // Example: [4, -1, 7] is stored as "4,-1,7"; an empty list is stored as the empty
            // text.
            table.setValue(cle, pieces.join(QLatin1Char(',')));
        } else if (table.hasKey(cle)) {
            valeurs.clear();
            const QString texte = table.value(cle);
            // qTokenize keeps empty pieces: "4,,7" reads back as 4, 0, 7, and an empty text reads
            // back as the single value 0.
            for (const QStringView piece : qTokenize(texte, QLatin1Char(','))) {
                valeurs.append(readInteger(piece));
            }
        }
    });
}

void parametre_popup(RaisingPopupMenu* menu_local, const QString& sens, const QString& section)
{
    transfer("popup", sens, menu_local != nullptr, [&](ParameterDictionary& table, Direction way) {
        const QString cle = key(section, menu_local->objectName());
        if (way == Direction::Export) {
            table.setValue(cle, integerText(menu_local->listIndex()));
            return;
        }
        // A missing key selects the first row; a stored row outside the menu changes nothing.
        const qint32 ligne = table.hasKey(cle) ? readInteger(table.value(cle)) : 0;
        if (ligne >= 0 && ligne < menu_local->rowCount()) {
            menu_local->setListIndex(ligne);
        }
    });
}

void parametre_textarea(RaisingTextArea* zone_texte, const QString& sens, const QString& section,
                        const QString& genre)
{
    transfer(
        "textarea", sens, zone_texte != nullptr, [&](ParameterDictionary& table, Direction way) {
            const QString cle = key(section, zone_texte->objectName());
            if (way == Direction::Export) {
                // What a settings file cannot hold is left out first, so that a text made
                // only of such characters is stored as the empty text it will become.
                const QString texte = SettingsXml::withoutForbiddenCharacters(zone_texte->text());
                table.setValue(cle, texte.isEmpty() ? k_marqueur_vide : texte);
                return;
            }
            if (!table.hasKey(cle)) {
                return;
            }
            const QString valeur = table.value(cle);
            QString texte;
            // Only the marker on its own means empty; a stored text that merely contains it is
            // taken as it stands.
            if (valeur == k_marqueur_vide) {
                // stays empty
            } else if (isWord(genre, "chiffres")) {
                // Example: with genre "chiffres", "12 a-3" becomes "123"; only the ASCII digits 0
                // to 9 are kept.
                for (const QChar c : valeur) {
                    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
                        texte += c;
                    }
                }
            } else {
                texte = valeur; // the area takes any line end and keeps CR
            }
            // Called even when the result is empty, so the marker clears an area that held text
            // before.
            zone_texte->setText(texte);
        });
}

void erreur_parametre(ParameterError erreur, const QString& type_parametre)
{
    QString cause;
    // Each of the three errors has its own cause line; the trace names the kind twice, as
    // "checkbox" and then "parametre_checkbox".
    switch (erreur) {
    case ParameterError::MissingKey:
        cause = QStringLiteral("Key not in the dictionary");
        break;
    case ParameterError::IndexOutOfBounds:
        cause = QStringLiteral("The index of the key is out of bounds!");
        break;
    case ParameterError::Other:
        cause = QStringLiteral("erreur dictionnaire_parametres inconnue");
        break;
    }
    bibliotheque_v2::msgdebug(
        QStringLiteral("erreur en entree-sortie de parametre ") + type_parametre +
        bibliotheque_v2::eol(1) + cause + bibliotheque_v2::eol(2) +
        QString::fromUtf8("Pour en savoir plus, développez un debug dans fonction parametre_") +
        type_parametre);
}

} // namespace parametres_v2
