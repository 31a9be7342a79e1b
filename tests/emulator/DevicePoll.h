#pragma once

#include "DeviceEmulator.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest>

#include <functional>
#include <utility>

// A dialog's once-a-second device poll, seen in the emulator's request log: tests wait
// for the reads to arrive instead of sleeping through a second.
//
//   DevicePoll poll(device, [](const DeviceEmulator::Request& r) { return r.type == 5 && r.length == 30; });
//   device.setMemory(...);
//   QVERIFY(poll.waitFor(dialog));   // one more poll has read the device
//
// A poll is counted by the read that ends it, which no other step of the dialog makes.
// waitFor() ticks the dialog's poll timer at once, as the clock would a moment later
// (the timer event runs the dialog's own handler); without a dialog it waits for the clock.
class DevicePoll
{
public:
    using EndsPoll = std::function<bool(const DeviceEmulator::Request&)>;
    static constexpr int kInterval = 1000;   // the poll timer's period in ms

    DevicePoll(const DeviceEmulator& device, EndsPoll endsPoll)
        : m_device(device)
        , m_endsPoll(std::move(endsPoll))
    {
    }

    // Polls in the request log so far.
    int count() const
    {
        int n = 0;
        for (const auto& r : m_device.requests())
            n += r.command == 0x23 && m_endsPoll(r) ? 1 : 0;
        return n;
    }

    // True once `n` more polls than now are in the log. The time-out only guards against
    // a poll that never comes.
    bool waitFor(QObject* dialog, int n = 1, int timeoutMs = 10000) const
    {
        const int target = count() + n;
        return waitUntil(dialog, [&] { return count() >= target; }, timeoutMs);
    }

    // True once `done` holds, ticking the dialog's poll until then.
    static bool waitUntil(QObject* dialog, const std::function<bool()>& done, int timeoutMs = 10000)
    {
        return QTest::qWaitFor(
            [&] {
                if (dialog && !done())
                    tick(dialog);
                return done();
            },
            timeoutMs);
    }

    // Delivers the timer event of each running timer of period `interval` (the poll's by
    // default) of `dialog` (its own, or those of its QTimer children), as a tick of the
    // clock would. Returns how many.
    static int tick(QObject* dialog, int interval = kInterval)
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(dialog->thread());
        if (!dispatcher)
            return 0;
        QList<QObject*> owners{dialog};
        for (QTimer* t : dialog->findChildren<QTimer*>())
            owners << t;
        int ticked = 0;
        for (QObject* owner : owners) {
            for (const auto& info : dispatcher->registeredTimers(owner)) {
                if (info.interval != interval)
                    continue;
                QTimerEvent event(info.timerId);
                QCoreApplication::sendEvent(owner, &event);
                ++ticked;
            }
        }
        return ticked;
    }

private:
    const DeviceEmulator& m_device;
    EndsPoll m_endsPoll;
};
