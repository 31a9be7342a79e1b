#include "ModelDialogTable.h"

#include "BaseProductView.h"

// Each dialog library that is part of the build defines its CORVANE_HAVE_ macro here
// (see CMakeLists.txt); the rest of the table stays without a maker.
#ifdef CORVANE_HAVE_KEO25MINIDLG
#include "Keo25MiniDlg.h"
#endif
#ifdef CORVANE_HAVE_KEO25II
#include "Keo25II.h"
#endif
#ifdef CORVANE_HAVE_KEO25DLG
#include "Keo25Dlg.h"
#endif
#ifdef CORVANE_HAVE_PAVMIXER
#include "PavMixer.h"
#endif
#ifdef CORVANE_HAVE_PAVPAD
#include "PavPad.h"
#endif
#ifdef CORVANE_HAVE_KEO37
#include "Keo37.h"
#endif
#ifdef CORVANE_HAVE_PAVPADMIN
#include "PavPadMin.h"
#endif
#ifdef CORVANE_HAVE_NIVOPADMIN
#include "NivoPadMin.h"
#endif

namespace {

DialogMaker& overrideMaker()
{
    static DialogMaker maker;
    return maker;
}

QVector<ModelDialogGroup> buildTable()
{
    QVector<ModelDialogGroup> t;
    t.append({{"KEO25Mini", "PetiKey25", "QWMICRO25", "RO-STAGEKEY25-MINI"}, "Keo25MiniDlg", QString(),
#ifdef CORVANE_HAVE_KEO25MINIDLG
              [](CUSBConnect* usb, const QString&) -> BaseProductView* { return new Keo25MiniDlg(usb, nullptr, Qt::WindowFlags()); }
#else
              DialogMaker()
#endif
    });
    t.append({{"KEO25II", "TRK25Pro", "RO-STAGEKEY25"}, "Keo25II", QString(),
#ifdef CORVANE_HAVE_KEO25II
              [](CUSBConnect* usb, const QString&) -> BaseProductView* { return new Keo25II(usb, nullptr, Qt::WindowFlags()); }
#else
              DialogMaker()
#endif
    });
    t.append({{"Keo25", "KEO25V2", "Helior-25", "TRK25", "BRIOKEY25"}, "Keo25Dlg", QString(),
#ifdef CORVANE_HAVE_KEO25DLG
              [](CUSBConnect* usb, const QString&) -> BaseProductView* { return new Keo25Dlg(usb, nullptr, Qt::WindowFlags()); }
#else
              DialogMaker()
#endif
    });
    t.append({{"PavMixer", "Pav-Mixer", "TRX8", "BRIOCON", "RO-STAGEFADE8", "NIVOCTRL"}, "PavMixer", QString(),
#ifdef CORVANE_HAVE_PAVMIXER
              [](CUSBConnect* usb, const QString&) -> BaseProductView* { return new PavMixer(usb, nullptr, Qt::WindowFlags()); }
#else
              DialogMaker()
#endif
    });
    // PavPad gets the model name as it was looked up.
    t.append({{"Pav-Pad", "TRP16", "BRIOPAD", "RO-STAGEPAD16", "NIVOPAD PRO"}, "PavPad", QString(),
#ifdef CORVANE_HAVE_PAVPAD
              [](CUSBConnect* usb, const QString& model) -> BaseProductView* { return new PavPad(usb, model, nullptr, Qt::WindowFlags()); }
#else
              DialogMaker()
#endif
    });

    // One name per group from here on; the argument is the name as written here.
    auto keo37 = [](const QString& name) -> ModelDialogGroup {
        return {{name}, "Keo37", name,
#ifdef CORVANE_HAVE_KEO37
                [name](CUSBConnect* usb, const QString&) -> BaseProductView* { return new Keo37(usb, name, nullptr, Qt::WindowFlags()); }
#else
                DialogMaker()
#endif
        };
    };
    auto pavPadMin = [](const QString& name) -> ModelDialogGroup {
        return {{name}, "PavPadMin", name,
#ifdef CORVANE_HAVE_PAVPADMIN
                [name](CUSBConnect* usb, const QString&) -> BaseProductView* { return new PavPadMin(usb, name, nullptr, Qt::WindowFlags()); }
#else
                DialogMaker()
#endif
        };
    };
    t.append(keo37("KEO-37 Pro"));
    t.append(pavPadMin("PAV-PAD Pocket"));
    t.append(pavPadMin("RO-STAGEPAD-MINI"));
    t.append({{"NIVOPAD MINI"}, "NivoPadMin", "NIVOPAD MINI",
#ifdef CORVANE_HAVE_NIVOPADMIN
              [](CUSBConnect* usb, const QString&) -> BaseProductView* { return new NivoPadMin(usb, "NIVOPAD MINI", nullptr, Qt::WindowFlags()); }
#else
              DialogMaker()
#endif
    });
    t.append(keo37("NIVOKEY-37 PLAY"));
    t.append(keo37("KEO-37 Elite"));
    t.append(keo37("JOLA-37"));
    return t;
}

} // namespace

const QVector<ModelDialogGroup>& modelDialogTable()
{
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
    const QString argument = group->modelArgument.isEmpty() ? model : group->modelArgument;
    if (overrideMaker())
        return overrideMaker()(usb, argument);
    if (!group->make)
        return nullptr;
    return group->make(usb, argument);
}

void setModelDialogOverride(DialogMaker maker)
{
    overrideMaker() = std::move(maker);
}
