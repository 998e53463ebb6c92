/*
 * One alert window serves every kind of question. Each asking operation marks the dialog busy and
 * records the call with the responder when one is installed. It skips the showing when its key is
 * silenced, lays out its answer row through initialise_boutons and ajoute_controle, then shows
 * itself. A chosen control goes through validation, whose 1-based position in controles becomes
 * retour_operateur; libelles holds the caption at the same position. The entry area, the number
 * field and the lower message canvas sit below the window until an entry question swaps them into
 * view and back, and availableInstance hands out a second dialog while the shared one is busy.
 */
#include "controls/w_alerte.h"

#include "controls/AlertResponder.h"
#include "controls/ShellPorts.h"
#include "controls/st_bas.h"
#include "controls/st_centre.h"
#include "controls/textfield_reel_positif.h"
#include "platform/MouseCursor.h"
#include "platform/PixelFont.h"
#include "platform/RaisingCheckBox.h"
#include "platform/RaisingTextArea.h"
#include "platform/SingleInstances.h"
#include "platform/ressources.h"
#include "support/bibliotheque_v2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

// Null unless set; while set, each call is recorded with it and it answers in place of the modal
// showing.
AlertResponder* w_alerte::responder = nullptr;

namespace {
const QString kOk = QStringLiteral("OK");
const QString kAnnuler = QStringLiteral("Annuler");
const QString kBoxCaption = QStringLiteral("ne plus afficher");
const QString kBoxCaptionOutsideTraining =
    QStringLiteral("ne plus afficher (sauf mode autoformation)");

constexpr QRgb kBackground = 0xF2F2F2;
// Used for the message text and for the link while pressed.
constexpr QRgb kMessageColor = 0x780000;
constexpr QRgb kLinkColor = 0x262626;
// Space between answer controls and between the row and the window edges.
constexpr int kMargin = 16;

// Captions are shown as given: an ampersand is not a mnemonic mark here.
QString literalCaption(QString caption)
{
    // "R&D" becomes "R&&D", which shows as "R&D"; used for buttons and the box, the link label
    // being plain text.
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QPushButton* answerButton(QWidget* parent, const char* name, int left)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(PixelFont::interface(13, true));
    // The row position is set again by ajoute_controle when the button is used.
    button->setGeometry(left, 238, 80, 20);
    // Focus on another button does not make it the default, so Return keeps going to bt_un.
    button->setAutoDefault(false);
    button->hide();
    return button;
}
} // namespace

w_alerte::w_alerte() : w_secondaire(Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    habillerFenetre(QStringLiteral("w_alerte"), QSize(471, 276), QColor(kBackground));

    // Made in tab order.
    bt_un = answerButton(this, "bt_un", 375);
    bt_un->setDefault(true); // the style marks it; Return presses it (returnPressed)
    bt_deux = answerButton(this, "bt_deux", 285);
    bt_trois = answerButton(this, "bt_trois", 195);
    // Each button hands itself to validation, whose position in controles gives the answer number.
    connect(bt_un, &QPushButton::clicked, this, [this] { validation(bt_un); });
    connect(bt_deux, &QPushButton::clicked, this, [this] { validation(bt_deux); });
    connect(bt_trois, &QPushButton::clicked, this, [this] { validation(bt_trois); });

    cb_ne_plus = new RaisingCheckBox(kBoxCaption, this);
    cb_ne_plus->setObjectName(QStringLiteral("cb_ne_plus"));
    cb_ne_plus->setFont(PixelFont::interface(13));
    cb_ne_plus->setGeometry(12, 238, 148, 20);
    cb_ne_plus->hide();
    // Ticking or unticking adds or removes the current key in clefs_consigne.
    connect(cb_ne_plus, &RaisingCheckBox::action, this, &w_alerte::cb_ne_plus_Action);

    lien_un = new QLabel(QStringLiteral("lien"), this);
    lien_un->setObjectName(QStringLiteral("lien_un"));
    lien_un->setTextFormat(Qt::PlainText);
    lien_un->setAlignment(Qt::AlignCenter);
    lien_un->setFont(PixelFont::make(kg_police, 13, true, false, true));
    // Starts below the 276-pixel-high window, out of sight until ajoute_controle puts it in the
    // answer row.
    lien_un->setGeometry(145, 297, 38, 20);
    lien_un->hide();
    setLinkColor(kLinkColor);
    // eventFilter gives the label its link behaviour and answers through validation.
    lien_un->installEventFilter(this);

    canvas_logo = new QLabel(this);
    canvas_logo->setObjectName(QStringLiteral("canvas_logo"));
    canvas_logo->setGeometry(20, 20, 64, 64);
    // The logo is shown only when the picture is available.
    if (const PictureRef logo = Icone_64()) {
        canvas_logo->setPixmap(QPixmap::fromImage(logo->composed()));
    }

    ch_texte = new RaisingTextArea(this);
    ch_texte->setObjectName(QStringLiteral("ch_texte"));
    ch_texte->setGeometry(99, 329, 364, 143);
    setEntryEditable(ch_texte, false);
    ch_texte->setFont(PixelFont::interface(13));
    ch_texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab types a tab character in the area instead of moving the focus.
    ch_texte->setTabChangesFocus(false);
    QPalette blackOnWhite = ch_texte->palette();
    blackOnWhite.setColor(QPalette::Base, Qt::white);
    blackOnWhite.setColor(QPalette::Text, Qt::black);
    ch_texte->setPalette(blackOnWhite);
    // eventFilter lets Return answer the dialog from the area.
    ch_texte->installEventFilter(this);

    st_message_bas = new st_bas(this);
    st_message_bas->setObjectName(QStringLiteral("st_message_bas"));
    // Below the window until raiseLowerMessage swaps it with the centre canvas for an entry
    // question.
    st_message_bas->setGeometry(99, 484, 100, 100);
    st_message_centre = new st_centre(this);
    st_message_centre->setObjectName(QStringLiteral("st_message_centre"));
    st_message_centre->setGeometry(99, 0, 372, 226);
    // st_bas is styled through its st_centre base, like the centre canvas.
    for (st_centre* canvas : {static_cast<st_centre*>(st_message_bas), st_message_centre}) {
        canvas->BackColor = QColor(kBackground);
        canvas->TextColor = QColor(kMessageColor);
        canvas->Bold = true;
    }
    st_message_centre->setTextSelectable(true);

    ch_nombre = new textfield_reel_positif(this);
    ch_nombre->setObjectName(QStringLiteral("ch_nombre"));
    ch_nombre->setGeometry(217, 297, 116, 22);
    ch_nombre->setFont(PixelFont::interface(13));
    ch_nombre->setPalette(blackOnWhite);
    // Up to 24 whole digits and no digit after a separator.
    ch_nombre->nb_maxi_chiffres_entiers = 24;
    ch_nombre->nb_maxi_chiffes_decimaux = 0;
    setEntryEditable(ch_nombre, false);

    // Recorded before any widening; initialise_boutons returns to it before each layout.
    largeur_initiale_fenetre = width();
}

class w_alerte& w_alerte()
{
    static QPointer<class w_alerte> instance;
    // The shared dialog, kept in a static QPointer that is handed to SingleInstances::get on every
    // call.
    return SingleInstances::get(instance);
}

class w_alerte& w_alerte::availableInstance()
{
    // ::w_alerte names the free function of the class's name, not the class.
    class w_alerte& shared = ::w_alerte();
    // While the shared dialog is in an operation, as when its own number field complains through
    // message, a separate second dialog answers.
    if (!shared.isBusy()) {
        return shared;
    }
    static QPointer<class w_alerte> second;
    return SingleInstances::get(second);
}

void w_alerte::message(const QString& texte, const QString& clef, int nb_bips)
{
    // Busy for the whole call, showing included.
    const BusyScope busy(*this);
    const int call = recordCall(AlertOperation::Message, texte, {kOk}, clef, nb_bips);
    // No value means the key is silenced and the message is skipped after the beeps.
    const std::optional<bool> ticked = boxStateOrSilenced(clef, nb_bips);
    if (!ticked) {
        return;
    }
    showWith(call, texte, {{bt_un, kOk}}, clef, *ticked, kBoxCaptionOutsideTraining);
}

bool w_alerte::proposition_ok_annuler(const QString& texte, const QString& clef,
                                      bool reponse_defaut, int nb_bips)
{
    const BusyScope busy(*this);
    const int call = recordCall(AlertOperation::OkCancel, texte, {kOk, kAnnuler}, clef, nb_bips);
    const std::optional<bool> ticked = boxStateOrSilenced(clef, nb_bips);
    if (!ticked) {
        // A silenced question answers with reponse_defaut without showing.
        return reponse_defaut;
    }
    showWith(call, texte, {{bt_un, kOk}, {bt_deux, kAnnuler}}, clef, *ticked,
             kBoxCaptionOutsideTraining);
    // 1 is OK; Annuler, or no answer at all (0), gives false.
    return retour_operateur == 1;
}

QString w_alerte::proposition_multi_boutons(const QString& texte, const QString& bouton1,
                                            const QString& bouton2, const QString& bouton3,
                                            const QString& clef)
{
    const BusyScope busy(*this);
    QStringList captions{bouton1, bouton2};
    QList<Answer> answers{{bt_un, bouton1}, {bt_deux, bouton2}};
    if (!bouton3.isEmpty()) {
        captions.append(bouton3);
        answers.append({bt_trois, bouton3});
    }
    const int call = recordCall(AlertOperation::MultiButtons, texte, captions, clef, 0);
    // No beeps here, unlike message and proposition_ok_annuler; a silenced key gives an empty
    // answer.
    if (!clef.isEmpty() && isSilenced(clef)) {
        return QString();
    }
    showWith(call, texte, answers, clef, false, kBoxCaption);
    // Answer 3, or 0 when none was given, returns bouton3, which may be empty.
    switch (retour_operateur) {
    case 1:
        return bouton1;
    case 2:
        return bouton2;
    default:
        return bouton3;
    }
}

std::optional<bool> w_alerte::boxStateOrSilenced(const QString& clef, int nb_bips)
{
    // Without a key the box is not used and the dialog always shows.
    if (clef.isEmpty()) {
        return false;
    }
    // With self-training visible, a silenced dialog still shows with its box ticked so it can be
    // unticked.
    if (ShellPorts::selfTrainingVisible()) {
        return isSilenced(clef);
    }
    if (isSilenced(clef)) {
        bibliotheque_v2::bip(nb_bips);
        return std::nullopt;
    }
    return false;
}

void w_alerte::showWith(int recordedCall, const QString& texte, const QList<Answer>& answers,
                        const QString& clef, bool boxTicked, const QString& boxCaption)
{
    // Hides every control, restores the initial width and clears the answer before the row is
    // built.
    initialise_boutons();
    if (!clef.isEmpty()) {
        setBox(clef, boxTicked);
    }
    for (const Answer& answer : answers) {
        // Answers first, right to left from the window edge; the box last, at the left margin.
        ajoute_controle(answer.first, answer.second);
    }
    if (!clef.isEmpty()) {
        ajoute_controle(cb_ne_plus, boxCaption);
    }
    bt_un->setFocus();
    setMessage(texte);
    present(recordedCall);
}

int w_alerte::recordCall(AlertOperation operation, const QString& texte,
                         const QStringList& captions, const QString& clef, int nb_bips)
{
    // -1 when no responder records the call.
    if (!responder) {
        return -1;
    }
    AlertCall call;
    call.operation = operation;
    call.texte = texte;
    call.captions = captions;
    call.clef = clef;
    call.nb_bips = nb_bips;
    return responder->record(std::move(call));
}

QString w_alerte::proposition_bouton_lien(const QString& texte, const QString& bouton,
                                          const QString& lien, const QString& clef)
{
    const BusyScope busy(*this);
    const int call = recordCall(AlertOperation::ButtonLink, texte, {bouton, lien}, clef, 0);
    if (!clef.isEmpty() && isSilenced(clef)) {
        return QString();
    }
    showWith(call, texte, {{bt_un, bouton}, {lien_un, lien}}, clef, false, kBoxCaption);
    // The link, placed second, answers with its own caption.
    return answeredCaption();
}

QString w_alerte::proposition_2_boutons_lien(const QString& texte, const QString& bouton1,
                                             const QString& bouton2, const QString& lien)
{
    const BusyScope busy(*this);
    const int call =
        recordCall(AlertOperation::TwoButtonsLink, texte, {bouton1, bouton2, lien}, QString(), 0);
    showWith(call, texte, {{bt_un, bouton1}, {bt_deux, bouton2}, {lien_un, lien}}, QString(), false,
             kBoxCaption);
    return answeredCaption();
}

bool w_alerte::saisie_texte(const QString& texte, QString& chaine)
{
    const BusyScope busy(*this);
    const int call = recordCall(AlertOperation::TextEntry, texte, {kOk, kAnnuler}, QString(), 0);
    initialise_boutons();
    ajoute_controle(bt_un, kOk);
    ajoute_controle(bt_deux, kAnnuler);

    const int areaTop = ch_texte->y();
    // Lines counted by the program's line end: a two-line text gives a lower message 39 high.
    const int lines = static_cast<int>(texte.split(bibliotheque_v2::eol(1)).size());
    const QRect lowerBefore = raiseLowerMessage(13 * (lines + 1));
    const QRect lower = st_message_bas->geometry();
    const QRect centre = st_message_centre->geometry();
    // With the lower canvas at top 0 and 39 high, and the centre 372 by 226, the area gets top 45,
    // width 362 and height 180.
    ch_texte->setGeometry(lower.left(), static_cast<int>(lower.top() + lower.height() + 6.5),
                          centre.width() - 10,
                          static_cast<int>(centre.height() - lower.height() - 6.5));
    st_message_bas->Text = texte;
    st_message_bas->update();
    ch_texte->setText(chaine);
    setEntryEditable(ch_texte, true);
    ch_texte->setFocus();

    present(call);
    if (retour_operateur == 1) {
        // On any other answer chaine is left as it was.
        chaine = ch_texte->text();
    }

    // The messages swap back and the area returns to its hidden top, read-only again.
    restoreMessages(lowerBefore);
    ch_texte->move(ch_texte->x(), areaTop);
    setEntryEditable(ch_texte, false);
    return retour_operateur == 1;
}

bool w_alerte::saisie_nombre(const QString& texte, double& nombre, QString& chaine)
{
    const BusyScope busy(*this);
    const int call = recordCall(AlertOperation::NumberEntry, texte, {kOk, kAnnuler}, QString(), 0);
    initialise_boutons();
    ajoute_controle(bt_un, kOk);
    ajoute_controle(bt_deux, kAnnuler);

    const int fieldTop = ch_nombre->y();
    // Half the centre canvas height: 226 / 2 gives 113.
    const QRect lowerBefore = raiseLowerMessage(st_message_centre->height() / 2);
    const QRect lower = st_message_bas->geometry();
    // Centred under the lower message: left 99 + (372 − 116) / 2 = 227, top 0 + 113 + 6.5 cut to
    // 119.
    ch_nombre->move(static_cast<int>(lower.left() + (lower.width() - ch_nombre->width()) / 2.0),
                    static_cast<int>(lower.top() + lower.height() + 6.5));
    st_message_bas->Text = texte;
    st_message_bas->update();

    // Emptied first, so that a starting text the field refuses leaves it empty rather than
    // holding the previous entry's text.
    ch_nombre->setText(QString());
    if (!chaine.isEmpty()) {
        // The text passes the field's check; a refused one is taken back to the empty text.
        ch_nombre->setText(chaine);
    } else if (nombre != 0) {
        // A zero number with no string leaves the field empty.
        ch_nombre->setText(bibliotheque_v2::str_format(nombre, 99, QStringLiteral("=")));
    }
    setEntryEditable(ch_nombre, true);
    // Caret at the end, so typing continues the starting text.
    ch_nombre->setCursorPosition(static_cast<int>(ch_nombre->text().size()));
    ch_nombre->setFocus();

    present(call);
    if (retour_operateur == 1) {
        chaine = ch_nombre->text();
        // The number is read from the accepted text, so both out-parameters agree.
        nombre = bibliotheque_v2::string_to_double(chaine);
    }

    restoreMessages(lowerBefore);
    ch_nombre->move(ch_nombre->x(), fieldTop);
    setEntryEditable(ch_nombre, false);
    return retour_operateur == 1;
}

void w_alerte::attente(const QString& texte)
{
    const BusyScope busy(*this);
    const int call = recordCall(AlertOperation::Wait, texte, {}, QString(), 0);
    initialise_boutons();
    setMessage(texte);
    // No buttons and no wait: the call returns once the dialog is shown, or once the responder has
    // noted the showing.
    if (responder) {
        positionner(1);
        responder->recordShowing(*this, call);
        return;
    }
    montrer_amodale(1);
}

QRect w_alerte::raiseLowerMessage(int height)
{
    const QRect before = st_message_bas->geometry();
    const QRect centre = st_message_centre->geometry();
    // The lower canvas takes the centre's place at the given height; the centre goes to the lower
    // canvas's old, hidden place.
    st_message_bas->setGeometry(centre.left(), centre.top(), centre.width(), height);
    st_message_centre->move(centre.left(), before.top());
    // Out of sight, the message canvas holds an earlier message: the copy keys leave it.
    st_message_centre->setTextSelectable(false);
    // Returned so restoreMessages can put the lower canvas back.
    return before;
}

void w_alerte::restoreMessages(const QRect& lowerBefore)
{
    st_message_centre->setTextSelectable(true);
    // The centre goes back to the top the lower canvas took from it; the lower canvas keeps the
    // left and width it took but regains its old top and height.
    st_message_centre->move(st_message_centre->x(), st_message_bas->y());
    st_message_bas->setGeometry(st_message_bas->x(), lowerBefore.top(), st_message_bas->width(),
                                lowerBefore.height());
}

QString w_alerte::answeredCaption() const
{
    // retour_operateur counts from 1; 0 or out of range gives an empty caption.
    return retour_operateur >= 1 && retour_operateur <= libelles.size()
               ? libelles.at(retour_operateur - 1)
               : QString();
}

void w_alerte::initialise_boutons()
{
    // Undoes any widening done by an earlier layout.
    setFixedSize(largeur_initiale_fenetre, height());
    for (QWidget* controle : {static_cast<QWidget*>(bt_un), static_cast<QWidget*>(bt_deux),
                              static_cast<QWidget*>(bt_trois), static_cast<QWidget*>(lien_un),
                              static_cast<QWidget*>(cb_ne_plus)}) {
        controle->hide();
    }
    controles.clear();
    libelles.clear();
    // 0 stands for no answer until validation sets one.
    retour_operateur = 0;
}

void w_alerte::ajoute_controle(QWidget* controle, const QString& libelle)
{
    const QFont font = controle->font();
    // Width of the caption in the control's own font.
    const int textWidth = bibliotheque_v2::string_width(libelle, font.family(), font.pixelSize(),
                                                        font.bold(), font.italic());
    const int height = controle->height();
    int width = textWidth;
    if (auto* label = qobject_cast<QLabel*>(controle)) {
        label->setText(libelle);
    } else if (auto* button = qobject_cast<QPushButton*>(controle)) {
        // At least 80 pixels, else text plus one and a half heights: text 70 and height 20 give
        // 100; text 40 gives 80.
        width = std::max(80, static_cast<int>(textWidth + height * 3 / 2.0));
        button->setText(literalCaption(libelle));
    } else if (auto* box = qobject_cast<QCheckBox*>(controle)) {
        // Room for the indicator: one height added to the text.
        width = textWidth + height;
        box->setText(literalCaption(libelle));
    }
    controle->resize(width, height);

    const QWidget* previous = controles.isEmpty() ? nullptr : controles.last();
    controles.append(controle);
    libelles.append(libelle);
    // Bottom row: in a window 276 high, a control 20 high goes at top 240.
    const int top = this->height() - height - kMargin;

    int left = 0;
    if (!previous) {
        // The first control ends at the right margin: 471 − 100 − 16 gives 355.
        left = largeur_initiale_fenetre - width - kMargin;
    } else if (controle == cb_ne_plus) {
        left = kMargin;
    } else {
        left = previous->x() - width - kMargin;
    }
    controle->move(left, top);

    // The row grows to the left; when it passes the left margin (or, for the box, comes
    // nearer than the margin to it) the window widens to the right and the row follows.
    int overlap = 0;
    if (controle == cb_ne_plus && previous) {
        // The box sits at the margin; with the previous control at x 100 and a box 80 wide, 100 −
        // 80 − 16 is 4, so the overlap is 12.
        overlap = kMargin - (previous->x() - width - kMargin);
    } else {
        overlap = kMargin - left;
    }
    if (overlap > 0) {
        // Each control but the box then moves right by the overlap, the box staying at the left
        // margin.
        widen(overlap);
        for (QWidget* placed : std::as_const(controles)) {
            if (placed != cb_ne_plus) {
                placed->move(placed->x() + overlap, placed->y());
            }
        }
    }
    controle->show();
}

void w_alerte::validation(QWidget* controle)
{
    // A control not in controles gives 0, the same as no answer.
    retour_operateur = static_cast<int>(controles.indexOf(controle)) + 1;
    cacher();
}

void w_alerte::cb_ne_plus_Action()
{
    // Empty while setBox sets the box, so that change leaves the key list alone.
    if (clef_consigne_courante.isEmpty()) {
        return;
    }
    if (cb_ne_plus->isChecked()) {
        // Keys are kept without duplicates, case ignored.
        if (!isSilenced(clef_consigne_courante)) {
            clefs_consigne.append(clef_consigne_courante);
        }
        return;
    }
    // Removes the first match, case ignored, which is the only one the list can hold.
    for (qsizetype i = 0; i < clefs_consigne.size(); ++i) {
        if (clefs_consigne.at(i).compare(clef_consigne_courante, Qt::CaseInsensitive) == 0) {
            clefs_consigne.removeAt(i);
            return;
        }
    }
}

void w_alerte::setBox(const QString& clef, bool ticked)
{
    // Cleared first so the action the new value may raise is ignored by cb_ne_plus_Action.
    clef_consigne_courante.clear();
    cb_ne_plus->setValue(ticked);
    clef_consigne_courante = clef;
}

bool w_alerte::isSilenced(const QString& clef) const
{
    return clefs_consigne.contains(clef, Qt::CaseInsensitive);
}

void w_alerte::setMessage(const QString& texte)
{
    st_message_centre->Text = texte;
    // Drops a selection left from the previous message.
    st_message_centre->clearSelection();
    st_message_centre->update();
}

void w_alerte::present(int recordedCall)
{
    if (responder) {
        // Positioned, then answered by the responder; without one, callers read retour_operateur
        // once the modal showing returns.
        positionner(1);
        responder->respond(*this, recordedCall);
        return;
    }
    montrer_modale(1);
}

void w_alerte::typeEntry(const QString& text)
{
    // Writes into whichever entry is in use, the other being read-only.
    if (!ch_texte->isReadOnly()) {
        ch_texte->setText(text);
    } else if (!ch_nombre->isReadOnly()) {
        ch_nombre->setText(text);
    }
}

template <class Entry> void w_alerte::setEntryEditable(Entry* entry, bool editable)
{
    entry->setReadOnly(!editable);
    // Out of sight when not in use: Tab must not reach it, nor a showing give it the focus.
    entry->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    // A focused entry going read-only hands the focus to bt_un.
    if (!editable && focusWidget() == entry) {
        bt_un->setFocus();
    }
}

void w_alerte::widen(int pixels)
{
    // Fixed size: the window cannot be resized by hand, only by the layout.
    setFixedSize(width() + pixels, height());
}

void w_alerte::setLinkColor(QRgb rgb)
{
    QPalette colors = lien_un->palette();
    colors.setColor(QPalette::WindowText, QColor(rgb));
    lien_un->setPalette(colors);
}

void w_alerte::returnPressed()
{
    // Return does nothing while bt_un is hidden, as in a wait.
    if (!bt_un->isHidden()) {
        bt_un->click();
    }
}

void w_alerte::keyPressEvent(QKeyEvent* event)
{
    // The message never takes the focus: its copy keys come here from the control that has
    // it (an entry area copies its own text).
    if (event->matches(QKeySequence::Copy)) {
        // Copies from the centre message canvas, whatever control has the focus.
        st_message_centre->copy();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        st_message_centre->selectAll();
        event->accept();
        return;
    }
    w_secondaire::keyPressEvent(event);
}

bool w_alerte::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ch_texte && event->type() == QEvent::KeyPress) {
        // Return answers the dialog from the entry area too; Shift+Return breaks the line.
        auto* key = static_cast<QKeyEvent*>(event);
        // Keypad Enter counts; any other modifier leaves the key to the area.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            returnPressed();
            return true;
        }
    }
    if (watched == lien_un) {
        switch (event->type()) {
        case QEvent::Enter:
            // Link states follow st_lien: hand on hover, dark red while pressed, grey again on
            // leave or release.
            lien_un->setCursor(MouseCursor::cursor(CursorKind::PointingHand));
            break;
        case QEvent::Leave:
            lien_un->setCursor(MouseCursor::cursor(CursorKind::Arrow));
            setLinkColor(kLinkColor);
            break;
        case QEvent::MouseButtonPress:
            lien_un->setCursor(MouseCursor::cursor(CursorKind::PointingHand));
            setLinkColor(kMessageColor);
            // The press is swallowed so the label itself does not handle it.
            return true;
        case QEvent::MouseButtonRelease: {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // Edges count, one pixel past included, as in st_lien.
            if (at.x() >= 0 && at.x() <= lien_un->width() && at.y() >= 0 &&
                at.y() <= lien_un->height()) {
                validation(lien_un);
            }
            setLinkColor(kLinkColor);
            lien_un->setCursor(MouseCursor::cursor(CursorKind::Arrow));
            return true;
        }
        default:
            break;
        }
    }
    // Events not handled above go on to the base class.
    return w_secondaire::eventFilter(watched, event);
}
