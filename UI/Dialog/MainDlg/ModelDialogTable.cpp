/*
 * Maps the model names the ports report to the editor dialogs that serve them. The table is built
 * once on first use; lookups scan it in order and compare names ignoring case, so the first group
 * holding a name wins. createModelDialog finds the group, picks the model argument, then uses the
 * test override when one is set, and otherwise the group's own maker. Dialogs are created without
 * a parent, so the caller owns them.
 */
#include "ModelDialogTable.h"

#include "BaseProductView.h"
#include "Keo25Dlg.h"
#include "Keo25II.h"
#include "Keo25MiniDlg.h"
#include "Keo37.h"
#include "NivoPadMin.h"
#include "PavMixer.h"
#include "PavPad.h"
#include "PavPadMin.h"

namespace {

// A function-local static, so createModelDialog and setModelDialogOverride share one maker; an
// empty std::function means no override.
DialogMaker& overrideMaker()
{
    static DialogMaker maker;
    return maker;
}

// Constructor (link, parent, flags).
template <class Dialog>
DialogMaker linkOnly()
{
    // The looked-up name is ignored here: these dialogs take only the link.
    return [](CUSBConnect* usb, const QString&) -> BaseProductView* {
        return new Dialog(usb, nullptr, Qt::WindowFlags());
    };
}

// Constructor (link, model name, parent, flags).
template <class Dialog>
DialogMaker withModel()
{
    return [](CUSBConnect* usb, const QString& model) -> BaseProductView* {
        return new Dialog(usb, model, nullptr, Qt::WindowFlags());
    };
}

QVector<ModelDialogGroup> buildTable()
{
    // Order matters, because findModelDialogGroup returns the first group holding a name; a name
    // listed twice always goes to the earlier group.
    return {
        {{"KEO25Mini", "PetiKey25", "QWMICRO25", "RO-STAGEKEY25-MINI"}, "Keo25MiniDlg", {},
         linkOnly<Keo25MiniDlg>()},
        {{"KEO25II", "TRK25Pro", "RO-STAGEKEY25"}, "Keo25II", {}, linkOnly<Keo25II>()},
        {{"Keo25", "KEO25V2", "Helior-25", "TRK25", "BRIOKEY25"}, "Keo25Dlg", {},
         linkOnly<Keo25Dlg>()},
        {{"PavMixer", "Pav-Mixer", "TRX8", "BRIOCON", "RO-STAGEFADE8", "NIVOCTRL"}, "PavMixer", {},
         linkOnly<PavMixer>()},
        // PavPad gets the model name as it was looked up.
        {{"Pav-Pad", "TRP16", "BRIOPAD", "RO-STAGEPAD16", "NIVOPAD PRO"}, "PavPad", {},
         withModel<PavPad>()},
        // One name per group from here on; the argument is the name as written here.
        {{"KEO-37 Pro"}, "Keo37", "KEO-37 Pro", withModel<Keo37>()},
        {{"PAV-PAD Pocket"}, "PavPadMin", "PAV-PAD Pocket", withModel<PavPadMin>()},
        {{"RO-STAGEPAD-MINI"}, "PavPadMin", "RO-STAGEPAD-MINI", withModel<PavPadMin>()},
        {{"NIVOPAD MINI"}, "NivoPadMin", "NIVOPAD MINI", withModel<NivoPadMin>()},
        {{"NIVOKEY-37 PLAY"}, "Keo37", "NIVOKEY-37 PLAY", withModel<Keo37>()},
        {{"KEO-37 Elite"}, "Keo37", "KEO-37 Elite", withModel<Keo37>()},
        {{"JOLA-37"}, "Keo37", "JOLA-37", withModel<Keo37>()},
    };
}

} // namespace

const QVector<ModelDialogGroup>& modelDialogTable()
{
    // Initialised on the first call only; C++ makes that initialisation run once even if several
    // threads call at the same time.
    static const QVector<ModelDialogGroup> s_table = buildTable();
    return s_table;
}

const ModelDialogGroup* findModelDialogGroup(const QString& model)
{
    for (const ModelDialogGroup& group : modelDialogTable()) {
        for (const QString& name : group.names) {
            if (name.compare(model, Qt::CaseInsensitive) == 0)
                return &group;
        }
    }
    return nullptr;
}

BaseProductView* createModelDialog(CUSBConnect* usb, const QString& model)
{
    const ModelDialogGroup* group = findModelDialogGroup(model);
    if (!group)
        return nullptr;
    // For example, "trp16" finds the group with an empty argument, so the dialog gets "trp16" as
    // given; "jola-37" gets the fixed "JOLA-37".
    const QString argument = group->modelArgument.isEmpty() ? model : group->modelArgument;
    // The override is checked before available(), so a test dialog is made even for a group
    // without a maker, but only for names in the table.
    if (overrideMaker())
        return overrideMaker()(usb, argument);
    if (!group->available())
        return nullptr;
    return group->make(usb, argument);
}

void setModelDialogOverride(DialogMaker maker)
{
    overrideMaker() = std::move(maker);
}
