// Element selection (plain, Control and Shift clicks), banks and the one editor on show.
#include "Keo37.h"

#include "GeneralFunctions.h"

#include <QPushButton>
#include <QStyle>
#include <QVariant>

using namespace keo37;

// Turns a click at `position` in the shown bank into an index across both banks, updates that
// kind's selection list and primary by modifier key, drops the other two kinds, repaints all
// three, and opens the primary's editor. For example, position 2 in bank 1 becomes index bankSize
// + 2.
void Keo37::onElementClicked(Keo37ViweType type, int position, QPushButton* button)
{
    int bankSize = 0;
    int bank = 0;
    QList<int>* list = nullptr;
    int* primary = nullptr;
    switch (type) {
    case VIEW_KNOB:
        bankSize = kKnobsPerBank;
        bank = m_knobBank;
        list = &m_selKnobs;
        primary = &m_curKnob;
        break;
    case VIEW_PAD:
        bankSize = kPadsPerBank;
        bank = m_padBank;
        list = &m_selPads;
        primary = &m_curPad;
        break;
    case VIEW_FADER:
        bankSize = kFadersPerBank;
        bank = m_faderBank;
        list = &m_selFaders;
        primary = &m_curFader;
        break;
    default:
        return;
    }
    // Only bank 1 shifts the index; any other bank value is treated as bank 0.
    const int offset = bank == 1 ? bankSize : 0;
    const int index = position + offset;

    if (KOVA::is_ctrl_pressed()) {
        // Control toggles one element; removing the primary hands it to the last one left.
        if (list->contains(index)) {
            list->removeAll(index);
            // If the primary was removed, the last element left becomes primary; with none left it
            // is -1, and the editor then opens untitled.
            if (*primary == index)
                *primary = list->isEmpty() ? -1 : list->last();
        } else {
            list->append(index);
            *primary = index;
        }
    } else if (KOVA::is_shift_pressed()) {
        // Shift selects the range from the primary (when it is in this bank) to the click.
        const bool anchored = *primary >= offset && *primary < offset + bankSize;
        // If the primary is in the other bank, the anchor is the click itself, so the range holds
        // only that element. For example, primary at offset+1 and a click at 4 gives offset+1
        // through offset+4, with offset+4 as the new primary.
        const int anchor = anchored ? *primary - offset : position;
        list->clear();
        for (int p = qMin(anchor, position); p <= qMax(anchor, position); ++p)
            list->append(p + offset);
        *primary = index;
    } else {
        *list = {index};
        *primary = index;
    }

    // One kind at a time.
    if (type != VIEW_KNOB) {
        // Runs after the clicked kind was updated, so only the other kinds lose their lists and
        // primaries.
        m_selKnobs.clear();
        m_curKnob = -1;
    }
    if (type != VIEW_PAD) {
        m_selPads.clear();
        m_curPad = -1;
    }
    if (type != VIEW_FADER) {
        m_selFaders.clear();
        m_curFader = -1;
    }
    refreshKnobSelection();
    refreshPadSelection();
    refreshFaderSelection();
    // The primary may be -1 here after a Control click removed the last element.
    switchView(button, type, *primary);
}

// Enables the previous view's button again and remembers the new one. It sets the current index of
// every kind, fills the editor, and shows only the group whose position in m_viewGroups equals the
// type's value.
void Keo37::switchView(QPushButton* button, Keo37ViweType type, int index)
{
    if (m_lastViewButton)
        m_lastViewButton->setEnabled(true);
    m_lastViewButton = button;

    const bool element = type == VIEW_KNOB || type == VIEW_PAD || type == VIEW_FADER;
    if (!element) {
        // The button of the view on show stays disabled until another view is shown.
        if (button)
            button->setEnabled(false);
        clearElementSelections();
    }

    // Each element kind other than `type` gets -1. m_curButton is left alone unless the type is
    // button, repeat or patch.
    m_curKnob = type == VIEW_KNOB ? index : -1;
    m_curPad = type == VIEW_PAD ? index : -1;
    m_curKey = type == VIEW_KEY ? index : -1;
    m_curFader = type == VIEW_FADER ? index : -1;
    if (type == VIEW_BUTTON)
        m_curButton = index;
    else if (type == VIEW_REPEAT || type == VIEW_PATCH)
        m_curButton = -1;

    switch (type) {
    case VIEW_KNOB: setKnobData(); break;
    case VIEW_PAD: setPadData(); break;
    case VIEW_KEY: setKeyData(); break;
    case VIEW_FADER: setFaderData(); break;
    case VIEW_BUTTON: setButtonData(); break;
    case VIEW_PATCH: break;
    default: {
        // A settings editor shows its fields again from the mirror.
        const FillScope scope(this);
        if (type == VIEW_CHORD)
            fillChordTypes();
        fillFields(m_viewGroups[int(type)]);
        showSettingNames();
        break;
    }
    }

    // Indexes groups by the enum value, so m_viewGroups must be in the same order as the view
    // types.
    for (int i = 0; i < m_viewGroups.size(); ++i)
        m_viewGroups[i]->setVisible(i == int(type));

    // Element numbers run across both banks.
    const auto titled = [index](const QString& name, const QString& numbered) {
        // Titles show one-based numbers: index 0 gives "Knob[1]", and -1 gives the plain name.
        return index < 0 ? name : numbered.arg(index + 1);
    };
    switch (type) {
    case VIEW_KNOB: ui.g_knob->setTitle(titled(tr("Knob"), tr("Knob[%1]"))); break;
    case VIEW_PAD: ui.g_pad->setTitle(titled(tr("Pad"), tr("Pad[%1]"))); break;
    case VIEW_FADER: ui.g_fader->setTitle(titled(tr("Fader"), tr("Fader[%1]"))); break;
    case VIEW_KEY: ui.g_key->setTitle(tr("MCP[%1]").arg(index + 1)); break;
    default: break;
    }
}

void Keo37::clearElementSelections()
{
    m_selPads.clear();
    m_selKnobs.clear();
    m_selFaders.clear();
    m_curPad = -1;
    m_curKnob = -1;
    m_curFader = -1;
    refreshPadSelection();
    refreshKnobSelection();
    refreshFaderSelection();
}

// Flips the bank between 0 and 1 and stores it in the global area. It renumbers the buttons so
// that, in bank 1, button p reads p + 1 + bankSize. The selection list is cleared, but the primary
// is not.
void Keo37::switchGroup(int& bank, int bankSize, unsigned int address, const QList<QPushButton*>& buttons,
                        QList<int>& selection)
{
    bank = bank == 0 ? 1 : 0;
    // A fill switches banks too, and stores and writes nothing.
    const unsigned char stored = static_cast<unsigned char>(bank);
    editMirror(m_globalArea, globalAddress(address), &stored, 1);
    for (int p = 0; p < buttons.size(); ++p)
        buttons[p]->setText(QString::number(p + 1 + bankSize * bank));
    // The primary stays, also when it is now in the hidden bank.
    selection.clear();
}

void Keo37::switchPadGroup()
{
    switchGroup(m_padBank, kPadsPerBank, offsetof(t_glob, padBank), m_padButtons, m_selPads);
    refreshPadSelection();
}

void Keo37::switchKnobGroup()
{
    switchGroup(m_knobBank, kKnobsPerBank, offsetof(t_glob, knobBank), m_knobButtons, m_selKnobs);
    refreshKnobSelection();
}

void Keo37::switchFaderGroup()
{
    switchGroup(m_faderBank, kFadersPerBank, offsetof(t_glob, faderBank), m_faderButtons, m_selFaders);
    refreshFaderSelection();
}

void Keo37::refreshSelection(const QList<QPushButton*>& buttons, int bankSize, int bank,
                             const QList<int>& effective, int primary)
{
    // Equals the click handler's offset only while bank is 0 or 1.
    const int offset = bankSize * bank;
    for (int p = 0; p < buttons.size(); ++p) {
        const int index = p + offset;
        const bool sel = effective.contains(index);
        // The primary border is drawn only on a button that is also selected.
        setBtnSelected(buttons[p], sel, sel && index == primary);
    }
}

void Keo37::refreshPadSelection()
{
    refreshSelection(m_padButtons, kPadsPerBank, m_padBank, selectedPads(), m_curPad);
}

void Keo37::refreshKnobSelection()
{
    refreshSelection(m_knobButtons, kKnobsPerBank, m_knobBank, selectedKnobs(), m_curKnob);
}

void Keo37::refreshFaderSelection()
{
    refreshSelection(m_faderButtons, kFadersPerBank, m_faderBank, selectedFaders(), m_curFader);
}

namespace {

// An empty list falls back to the primary alone. After a bank switch, that primary stays the
// effective selection even when none of its buttons are on show.
QList<int> effectiveSelection(const QList<int>& list, int primary)
{
    if (!list.isEmpty())
        return list;
    if (primary >= 0)
        return {primary};
    return {};
}

} // namespace

QList<int> Keo37::selectedPads() const
{
    return effectiveSelection(m_selPads, m_curPad);
}

QList<int> Keo37::selectedKnobs() const
{
    return effectiveSelection(m_selKnobs, m_curKnob);
}

QList<int> Keo37::selectedFaders() const
{
    return effectiveSelection(m_selFaders, m_curFader);
}

void Keo37::setBtnSelected(QPushButton* button, bool sel, bool primary)
{
    button->setProperty("sel", sel);
    button->setProperty("primary", primary);
    // Property selectors are matched at polish time.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
}

void Keo37::applyElementSelStyle(QPushButton* button)
{
    // The primary rule comes after the sel rule, so a button with both properties gets the 3px
    // border. Each call appends both rules again.
    button->setStyleSheet(button->styleSheet() + "\nQPushButton[sel=\"true\"]{border:2px solid #FFAA00;}"
                          + "\nQPushButton[primary=\"true\"]{border:3px solid #FFD27F;}");
}
