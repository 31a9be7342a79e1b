// The widget groups of Keo25Dlg that its form does not hold (pads, knobs, transport
// buttons and keys), their relabelling by type, and the buttons over the device picture.

#include "Keo25Dlg.h"

#include "ControlGroups.h"
#include "DeviceCoding.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <iterator>

namespace {

// Texts the shared relabelling and file messages show in this dialog's context.
DIALOG_TEXTS(QT_TRANSLATE_NOOP("Keo25Dlg", "Left"), QT_TRANSLATE_NOOP("Keo25Dlg", "Right"),
             QT_TRANSLATE_NOOP("Keo25Dlg", "Min"), QT_TRANSLATE_NOOP("Keo25Dlg", "Max"),
             QT_TRANSLATE_NOOP("Keo25Dlg", "CC"), QT_TRANSLATE_NOOP("Keo25Dlg", "Note"),
             QT_TRANSLATE_NOOP("Keo25Dlg", "MinVel"), QT_TRANSLATE_NOOP("Keo25Dlg", "MaxVel"),
             QT_TRANSLATE_NOOP("Keo25Dlg", "Value1"), QT_TRANSLATE_NOOP("Keo25Dlg", "Value2"),
             QT_TRANSLATE_NOOP("Keo25Dlg", "Up"), QT_TRANSLATE_NOOP("Keo25Dlg", "Down"),
             QT_TRANSLATE_NOOP("Keo25Dlg", "LSB"), QT_TRANSLATE_NOOP("Keo25Dlg", "MSB"),
             QT_TRANSLATE_NOOP("Keo25Dlg", "Program"), QT_TRANSLATE_NOOP("Keo25Dlg", "Write data failed !"),
             QT_TRANSLATE_NOOP("Keo25Dlg", "Save Config Succeed!"),
             QT_TRANSLATE_NOOP("Keo25Dlg", "Revert Config Tip"),
             QT_TRANSLATE_NOOP("Keo25Dlg", "Recovery failure!"));

// Combo box items of the generated groups.
const char* const kPadTypes[] = {
    QT_TRANSLATE_NOOP("Keo25Dlg", "Note"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "CC Toggle"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "Momentary"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "Program"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "MCP"),
};
// Listed in the order of the knob type codes in Keo25Memory.h (0 CC, 1 Aftertouch, 2 MCP, 3 CW),
// so a combo index names the same type as the stored byte.
const char* const kKnobTypes[] = {
    QT_TRANSLATE_NOOP("Keo25Dlg", "CC"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "Aftertouch"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "MCP"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "CW"),
};
const char* const kKnobSpeeds[] = {
    QT_TRANSLATE_NOOP("Keo25Dlg", "Lowest"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "Low"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "Normal"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "Fast"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "Fastest"),
};
// Same order as the t_ppr type codes 0..5, so the Mode combo index of a transport button matches
// its type byte.
const char* const kPprTypes[] = {
    QT_TRANSLATE_NOOP("Keo25Dlg", "CC Single"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "CC Toggle"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "CC Push"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "Program"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "Custom"),
    QT_TRANSLATE_NOOP("Keo25Dlg", "MCP"),
};


// Style of the centred group titles that the title lambda in initView sets.
const QString kTitleSheet = QStringLiteral("font-size:20px;\n");

// Picture-button groups: positions in m_pictureButtons and the pages of m_tabAlone they
// select (first page, second page or -1).
struct PictureGroup {
    // Position in m_pictureButtons of the group's first button; the group covers first .. first +
    // count - 1.
    int first;
    int count;
    // Page of m_tabAlone shown first, and framed with the bank A style.
    int page1;
    // Page of the second bank (pads or knobs 9-16), framed with the bank B style; -1 when the
    // group has one page only.
    int page2;
};
// The ranges are contiguous and do not overlap, covering positions 0..21, exactly the 22 buttons
// m_pictureButtons lists in initView; reordering either list breaks the mapping.
const PictureGroup kPictureGroups[] = {
    {0, 4, 0, 2},     // pads 1-4 / 9-12
    {4, 4, 1, 3},     // pads 5-8 / 13-16
    {8, 4, 5, 7},     // knobs 1-4 / 9-12
    {12, 4, 6, 8},    // knobs 5-8 / 13-16
    {16, 3, 10, -1},  // transport
    {19, 2, 9, -1},   // strips
    {21, 1, 4, -1},   // keybed
};
// The keybed button is the single member of the last group; hovering over it draws no hover frame.
constexpr int kKeybedPosition = 21;

// Linear search for the group that holds a position. For example, 13 falls in {12, 4, 6, 8} (knobs
// 5-8 / 13-16); -1 or 22 match no group and give nullptr.
const PictureGroup* pictureGroupOf(int position)
{
    for (const PictureGroup& g : kPictureGroups) {
        if (position >= g.first && position < g.first + g.count)
            return &g;
    }
    return nullptr;
}

} // namespace

// Builds and places every generated widget as a child of its tab page, so the page owns and
// deletes it. It reads m_styleKeyOff and m_styleBankA, so those strings must be set before it
// runs.
void Keo25Dlg::initView()
{
    ui.btn_jiaoyan->setEnabled(false);
    ui.m_midiCodeView->setReadOnly(true);

    QStringList padTypes, knobTypes, knobSpeeds, pprTypes, channels;
    for (const char* t : kPadTypes)
        padTypes << tr(t);
    for (const char* t : kKnobTypes)
        knobTypes << tr(t);
    for (const char* t : kKnobSpeeds)
        knobSpeeds << tr(t);
    for (const char* t : kPprTypes)
        pprTypes << tr(t);
    // Items "Channel 1".."Channel 16"; index 0..15 equals the 0-based channel byte.
    for (int k = 1; k <= 16; ++k)
        channels << tr("Channel %1").arg(k);

    auto label = [](QWidget* page, const QString& text, int x, int y, int w, int h) {
        auto* l = new QLabel(text, page);
        l->setGeometry(x, y, w, h);
        return l;
    };
    auto title = [&label](QWidget* page, const QString& text, int x) {
        QLabel* l = label(page, text, x, 10, 270, 30);
        l->setStyleSheet(kTitleSheet);
        l->setAlignment(Qt::AlignCenter);
    };
    auto combo = [](QWidget* page, const QStringList& items, int x, int y) {
        auto* c = new QComboBox(page);
        c->addItems(items);
        c->setGeometry(x, y, 200, 30);
        return c;
    };
    // Every generated spin box starts at the MIDI data range 0..127; nothing here narrows it per
    // type.
    auto spin = [](QWidget* page, int x, int y) {
        auto* s = new QSpinBox(page);
        s->setRange(0, 127);
        s->setGeometry(x, y, 200, 30);
        return s;
    };

    // Four pads and four knobs share each page: k / 4 picks the page and k % 4 the column, 330 px
    // apart. For example, k = 5 (Pad 6) goes to pads2 at x = 330.
    QWidget* const padPages[4] = {ui.pads1, ui.pads2, ui.pads3, ui.pads4};
    QWidget* const knobPages[4] = {ui.knobs1, ui.knobs2, ui.knobs3, ui.knobs4};
    for (int k = 0; k < 16; ++k) {
        const int x = 330 * (k % 4);

        QWidget* page = padPages[k / 4];
        title(page, tr("Pad %1").arg(k + 1), x + 20);
        PodEntry pad;
        pad.lblType = label(page, tr("Type"), x + 16, 50, 70, 30);
        pad.cbType = combo(page, padTypes, x + 90, 50);
        pad.lblChannel = label(page, tr("Channel"), x + 16, 90, 70, 30);
        pad.cbChannel = combo(page, channels, x + 90, 90);
        pad.lblData1 = label(page, tr("Note"), x + 16, 130, 70, 30);
        pad.sbData1 = spin(page, x + 90, 130);
        pad.lblName = label(page, QString(), x + 140, 127, 130, 30);
        pad.lblData2 = label(page, tr("Fixed"), x + 16, 170, 70, 30);
        pad.sbData2 = spin(page, x + 90, 170);
        pad.lblData3 = label(page, tr("Curve"), x + 16, 210, 70, 30);
        pad.sbData3 = spin(page, x + 90, 210);
        pad.lblColor = label(page, tr("Color"), x + 16, 250, 70, 30);
        pad.btnColor = new QPushButton(page);
        pad.btnColor->setGeometry(x + 90, 250, 200, 30);
        pad.btnColor->setCursor(Qt::PointingHandCursor);
        // Appended in index order, so m_podEntries[k] is pad k + 1 and matches
        // m_presets[p].pad[k]; the knob list below follows the same rule.
        m_podEntries.append(pad);

        page = knobPages[k / 4];
        title(page, tr("Knob %1").arg(k + 1), x + 20);
        KonbsEntry knob;
        knob.lblType = label(page, tr("Type"), x + 16, 50, 70, 30);
        knob.cbType = combo(page, knobTypes, x + 90, 50);
        knob.lblSpeed = label(page, tr("Speed"), x + 16, 90, 70, 30);
        knob.cbSpeed = combo(page, knobSpeeds, x + 90, 90);
        knob.lblChannel = label(page, tr("Channel"), x + 16, 130, 70, 30);
        knob.cbChannel = combo(page, channels, x + 90, 130);
        knob.lblCc = label(page, tr("CC"), x + 16, 170, 70, 30);
        knob.sbCc = spin(page, x + 90, 170);
        knob.lblName = label(page, QString(), x + 140, 170, 130, 30);
        knob.lblMin = label(page, tr("Min"), x + 16, 210, 70, 30);
        knob.sbMin = spin(page, x + 90, 210);
        knob.lblMax = label(page, tr("Max"), x + 16, 250, 70, 30);
        knob.sbMax = spin(page, x + 90, 250);
        m_knobEntries.append(knob);
    }

    // Column order PLAY, STOP, REC matches t_ppr ppr[0..2] of a preset.
    static const char* const pprTitles[3] = {"PLAY", "STOP", "REC"};
    for (int c = 0; c < 3; ++c)
        title(ui.m_ppr, QString::fromLatin1(pprTitles[c]), 20 + 330 * c);
    for (int c = 0; c < 3; ++c) {
        const int x = 330 * c;
        QWidget* page = ui.m_ppr;
        PPREntry ppr;
        ppr.lblType = label(page, tr("Mode"), x + 20, 50, 65, 30);
        ppr.cbType = combo(page, pprTypes, x + 90, 50);
        ppr.lblChannel = label(page, tr("Channel"), x + 20, 90, 65, 30);
        ppr.cbChannel = combo(page, channels, x + 90, 90);
        ppr.lblCc = label(page, tr("CC"), x + 20, 130, 65, 30);
        ppr.sbCc = spin(page, x + 90, 130);
        ppr.lblName = label(page, QString(), x + 140, 127, 130, 30);
        ppr.lblValue1 = label(page, tr("Value1"), x + 20, 170, 65, 30);
        ppr.sbValue1 = spin(page, x + 90, 170);
        ppr.lblValue2 = label(page, tr("Value2"), x + 20, 210, 65, 30);
        ppr.sbValue2 = spin(page, x + 90, 210);
        // The SysEx label and text edit sit over the same area as the Channel..Value2 rows (y
        // 90..240); they occupy one shared space within the column.
        ppr.lblSysEx = label(page, tr("SysEx"), x + 20, 90, 270, 30);
        ppr.lblSysEx->setAlignment(Qt::AlignCenter);
        ppr.txtSysEx = new QTextEdit(page);
        ppr.txtSysEx->setGeometry(x + 20, 120, 270, 120);
        // Plain text only, so pasted formatting cannot enter the custom message text.
        ppr.txtSysEx->setAcceptRichText(false);
        m_pprEntries.append(ppr);
    }

    // The 25 keys form a 5 x 5 grid: r = k / 5 is the row and j = k % 5 the column. For example, k
    // = 11 (key 12) has r = 2, j = 1, and its button is at x = 630, y = 128.
    for (int k = 0; k < 25; ++k) {
        const int r = k / 5;
        const int j = k % 5;
        QWidget* page = ui.KEYBED;
        KeypadEntry key;
        key.btnOn = new QPushButton(QString("[%1] [ON] %2").arg(k + 1).arg(DeviceCoding::noteName(k)), page);
        key.btnOn->setGeometry(450 + 180 * j, 59 * r + 10, 115, 21);
        key.btnOn->setStyleSheet(m_styleKeyOff);
        key.btnOn->setCursor(Qt::PointingHandCursor);
        key.sbNote = new QSpinBox(page);
        key.sbNote->setRange(0, 127);
        key.sbNote->setGeometry(450 + 180 * j, 59 * r + 31, 115, 20);
        key.sbNote->setStyleSheet("QSpinBox{border:1px solid rgb(255, 170, 0);border-radius:0}");
        key.lblIndex = label(page, QString("%1").arg(k + 1), 420 + 180 * j, 59 * r + 10, 30, 41);
        key.lblIndex->setStyleSheet("QLabel{qproperty-alignment:AlignCenter;"
                                    "border-top:1px solid rgb(255, 170, 0);"
                                    "border-left:1px solid rgb(255, 170, 0);"
                                    "border-bottom:1px solid rgb(255, 170, 0);}");
        key.lblNote = label(page, DeviceCoding::noteName(k), 500 + 180 * j, 59 * r + 31, 50, 20);
        key.lblNote->setStyleSheet("QLabel{qproperty-alignment:AlignCenter;}");
        m_keypadEntries.append(key);
    }

    // This order defines the positions that kPictureGroups refers to: 0-7 pads, 8-15 knobs, 16-18
    // transport, 19-20 strips, 21 keybed.
    m_pictureButtons = {ui.m_btnPod_1, ui.m_btnPod_2, ui.m_btnPod_3, ui.m_btnPod_4,
                        ui.m_btnPod_5, ui.m_btnPod_6, ui.m_btnPod_7, ui.m_btnPod_8,
                        ui.m_btnKnob_1, ui.m_btnKnob_2, ui.m_btnKnob_3, ui.m_btnKnob_4,
                        ui.m_btnKnob_5, ui.m_btnKnob_6, ui.m_btnKnob_7, ui.m_btnKnob_8,
                        ui.m_btnPlay, ui.m_btnPause, ui.m_btnRec,
                        ui.m_btnMps_1, ui.m_btnMps_2, ui.m_btnKeybed};
    for (QPushButton* button : m_pictureButtons) {
        button->setAttribute(Qt::WA_Hover);
        button->setCursor(Qt::PointingHandCursor);
        // Routes hover and press events of the picture buttons through eventFilter, which frames
        // groups and switches pages.
        button->installEventFilter(this);
    }
    // Frames pads 1-4, the group that kPictureGroups ties to page 0, as the selected group.
    for (int i = 0; i < 4; ++i)
        m_pictureButtons[i]->setStyleSheet(m_styleBankA);
}

// ---------------------------------------------------------------------------
// Device picture

void Keo25Dlg::clearPictureFrames()
{
    // Clears the style of all 22 picture buttons, removing every bank or hover frame.
    for (QPushButton* button : m_pictureButtons)
        button->setStyleSheet(QString());
}

// Applies one style to every button of the group that contains the position; a position outside
// any group is ignored. For example, position 17 styles 16..18, all three transport buttons.
void Keo25Dlg::frameGroup(int position, const QString& style)
{
    const PictureGroup* g = pictureGroupOf(position);
    if (!g)
        return;
    for (int i = g->first; i < g->first + g->count; ++i)
        m_pictureButtons[i]->setStyleSheet(style);
}

bool Keo25Dlg::eventFilter(QObject* watched, QEvent* event)
{
    // indexOf gives -1 for objects that are not picture buttons, including a failed cast to
    // nullptr, so those fall through to the default handling.
    const int position = m_pictureButtons.indexOf(qobject_cast<QPushButton*>(watched));
    const PictureGroup* g = position >= 0 ? pictureGroupOf(position) : nullptr;
    if (!g)
        return QDialog::eventFilter(watched, event);

    const int page = ui.m_tabAlone->currentIndex();
    // True when the current page shows this group, in either bank; a selected group keeps its bank
    // frame through hover.
    const bool selected = page == g->page1 || (g->page2 >= 0 && page == g->page2);

    // A consumed hover event does not reach the button, which would keep painting its
    // previous hover state: repaint it here.
    switch (event->type()) {
    // Hover entry on an unselected group draws the hover frame on the whole group, except for the
    // keybed.
    case QEvent::HoverEnter:
        if (selected) {
            m_pictureButtons[position]->update();
            return true;
        }
        if (position == kKeybedPosition)
            return QDialog::eventFilter(watched, event);
        frameGroup(position, m_styleHover);
        m_pictureButtons[position]->update();
        return true;
    // Leaving an unselected group removes its hover frame; a selected group's bank frame stays.
    case QEvent::HoverLeave:
        m_pictureButtons[position]->update();
        if (selected)
            return true;
        frameGroup(position, QString());
        return true;
    // A click on a two-bank group whose first page is showing moves to its second page; any other
    // click opens the first page. For example, a pad 1-4 button toggles page 0 and page 2, framed
    // A then B.
    case QEvent::MouseButtonPress:
        clearPictureFrames();
        if (g->page2 >= 0 && page == g->page1) {
            ui.m_tabAlone->setCurrentIndex(g->page2);
            frameGroup(position, m_styleBankB);
        } else {
            ui.m_tabAlone->setCurrentIndex(g->page1);
            frameGroup(position, m_styleBankA);
        }
        // The press is consumed, so the button itself never receives it.
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void Keo25Dlg::tabAloneToggle(int index)
{
    clearPictureFrames();
    for (const PictureGroup& g : kPictureGroups) {
        if (index == g.page1)
            frameGroup(g.first, m_styleBankA);
        else if (g.page2 >= 0 && index == g.page2)
            frameGroup(g.first, m_styleBankB);
    }
}

// ---------------------------------------------------------------------------
// Relabelling

void Keo25Dlg::updatePodView(int pad)
{
    // Out-of-range indexes are ignored; the same guard protects the other update methods.
    if (pad < 0 || pad >= m_podEntries.size())
        return;
    const PodEntry& e = m_podEntries[pad];
    // The 25-key pads list the first five types; rows a type leaves unused are hidden.
    relabelGroup({e.lblChannel, e.cbChannel, {e.lblData1, e.lblData2, e.lblData3}, {e.sbData1, e.sbData2, e.sbData3},
                  e.lblName, nullptr, nullptr},
                 typeList(kPadKinds, UnusedRows::Hidden, int(std::size(kPadTypes))), e.cbType->currentIndex(),
                 e.sbData1->value(), "Keo25Dlg");
}

void Keo25Dlg::updateKnobView(int knob)
{
    if (knob < 0 || knob >= m_knobEntries.size())
        return;
    const KonbsEntry& e = m_knobEntries[knob];
    relabelKnob({e.lblCc, e.sbCc, e.lblName, e.lblMin, e.lblMax}, typeList(kKnobKinds, UnusedRows::Hidden),
                e.cbType->currentIndex(), e.sbCc->value(), "Keo25Dlg");
}

void Keo25Dlg::updatePprView(int button)
{
    if (button < 0 || button >= m_pprEntries.size())
        return;
    const PPREntry& e = m_pprEntries[button];
    relabelGroup({e.lblChannel, e.cbChannel, {e.lblCc, e.lblValue1, e.lblValue2}, {e.sbCc, e.sbValue1, e.sbValue2},
                  e.lblName, e.lblSysEx, e.txtSysEx},
                 typeList(kButtonKinds, UnusedRows::Hidden, kButtonWithoutMode), e.cbType->currentIndex(),
                 e.sbCc->value(), "Keo25Dlg");
}

void Keo25Dlg::updateKeyPodText(int key)
{
    if (key < 0 || key >= m_keypadEntries.size())
        return;
    const KeypadEntry& e = m_keypadEntries[key];
    // Key byte layout: bit 7 turns the assignment on, bits 0-6 hold the note. For example, 0x83 is
    // on with note 3, and 0x03 is off with the same note.
    const unsigned char b = m_presets[currentPreset()].keys[key];
    const bool on = (b & 0x80) != 0;
    e.lblNote->setText(DeviceCoding::noteName(b & 0x7F));
    e.sbNote->setEnabled(on);
    e.btnOn->setStyleSheet(on ? m_styleKeyOn : m_styleKeyOff);
    // Replaces the "[n] [ON] name" text set in initView with just ON or OFF.
    e.btnOn->setText(on ? "ON" : "OFF");
}

// The pedal rows always read Min and Max, whatever the pedal type.
void Keo25Dlg::updateMpsText()
{
    ui.m_lblSutainUp->setText(tr("Min"));
    ui.m_lblSutainDown->setText(tr("Max"));
}

void Keo25Dlg::updateModView()
{
}

