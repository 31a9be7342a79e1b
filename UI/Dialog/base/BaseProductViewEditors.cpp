// BaseProductView's editors: device mirrors, bound editors, fills, writes, the device
// poll and the monitor tick.

#include "BaseProductView.h"

#include "ControlGroups.h"
#include "DeviceCoding.h"
#include "DeviceMonitor.h"
#include "GeneralFunctions.h"
#include "MidiCodeText.h"
#include "SwitchButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimerEvent>
#include <QtDebug>

#include <cstring>
#include <memory>
#include <vector>

// BaseProductView keeps byte mirrors of device memory areas and ties editor widgets to fields in
// them. addArea registers each mirror, and loadDevice fills all of them in one pass before the
// editors are enabled. A binding joins a widget to a field (area, offset, coding) at one or more
// record addresses. Fills decode mirror bytes into widgets; edits code widget values into the
// mirror and send the changed bytes through sendMirrorBytes, which refuses while the device is
// unread. Two Qt timers drive the link: the poll tick keeps loading until a read succeeds and then
// re-reads the registered ranges, and the monitor tick passes incoming SysEx text to
// sysexReceived.
unsigned int DeviceField::length() const
{
    switch (coding) {
    case FieldCoding::Tempo:
        return 2;
    // A message is a count byte followed by capacity bytes of payload, so capacity 8 gives 9
    // bytes; showField and editField use bytes[0] as the count and bytes + 1 as the data.
    case FieldCoding::Message:
        return 1 + capacity;
    // Red, green and blue, one byte each, in that order.
    case FieldCoding::Colour:
        return 3;
    default:
        return 1;
    }
}

// ---------------------------------------------------------------------------
// Device memory

int BaseProductView::addArea(EFlashType type, void* mirror, unsigned int size)
{
    // The returned index is the area number that fields, writes and poll ranges use, so areas must
    // be added in a fixed order before anything refers to them.
    m_areas.append({type, static_cast<unsigned char*>(mirror), size});
    return m_areas.size() - 1;
}

bool BaseProductView::loadDevice()
{
    // No poll between the chunks of the reads (the link lets events run meanwhile).
    const PollHold hold(this);
    // Every area is read into a side buffer first, so a failure part way through leaves all
    // mirrors exactly as they were.
    std::vector<std::vector<unsigned char>> aside;
    for (const Area& a : qAsConst(m_areas)) {
        aside.emplace_back(a.size);
        const KOVA::QuietMessages quiet(m_readFailing);
        if (!m_usb->flash_read(a.type, 0, aside.back().data(), a.size, nullptr)) {
            qWarning() << "reading area" << int(a.type) << "(" << a.size << "bytes) failed";
            m_readFailing = true;
            // Disables the editors and shows the notice; pollTick keeps calling loadDevice until a
            // complete read succeeds.
            setLoaded(false);
            return false;
        }
    }
    m_readFailing = false;
    // Reached only when every area was read; the mirrors are replaced together before the editors
    // are enabled and refilled.
    for (int i = 0; i < m_areas.size(); ++i)
        std::memcpy(m_areas[i].data, aside[static_cast<size_t>(i)].data(), m_areas[i].size);
    setLoaded(true);
    refresh();
    return true;
}

bool BaseProductView::writeMirror(int area, unsigned int address, unsigned int length)
{
    const Area& a = m_areas.at(area);
    // Compared as length > size - address so the sum cannot wrap; with size 64, address 60 and
    // length 8, 8 > 4 refuses the write.
    if (address > a.size || length > a.size - address)
        return false;
    // Sends what the mirror already holds; nothing is copied in first.
    return sendMirrorBytes(a.type, address, a.data + address, length);
}

bool BaseProductView::editMirror(int area, unsigned int address, const void* bytes, unsigned int length)
{
    const Area& a = m_areas.at(area);
    // The mirror is changed only after these checks pass, but it keeps the new bytes even when the
    // send that follows fails.
    if (!m_sendEnabled || !m_loaded || address > a.size || length > a.size - address)
        return false;
    std::memcpy(a.data + address, bytes, length);
    return sendMirrorBytes(a.type, address, a.data + address, length);
}

bool BaseProductView::sendMirrorBytes(EFlashType type, unsigned int address, const unsigned char* data,
                                      unsigned int length)
{
    // Mirrors no complete read has filled hold nothing of the device's: they are never
    // written back, whatever asks.
    if (!m_loaded) {
        // A write that is refused while sending is off is expected, so the warning is only logged
        // when sending is on.
        if (m_sendEnabled)
            qWarning() << "write to area" << int(type) << "address" << address << "refused: the device is unread";
        return false;
    }
    return SendDataToDevice(type, address, data, length);
}

void BaseProductView::usePlainMessages(const char* context)
{
    // The calling dialog lists these texts in its own context for the catalogues.
    const auto text = [context](const char* source) { return QCoreApplication::translate(context, source); };
    // The same translated text serves both as the write-failure box and as the save-failure
    // message.
    const QString failed = text("Write data failed !");
    m_writeFailed = [failed] { KOVA::AfxMessageBox(failed); };
    m_files.saved = text("Save Config Succeed!");
    m_files.saveFailed = failed;
    m_files.questionTitle = text("Revert Config Tip");
    m_files.imageMissing.clear();   // KOVA::OpenFile has said it
    m_files.openFailed.clear();
    m_files.restoreFailed = text("Recovery failure!");
    // The catalogue texts are looked up once, in the caller's context, so they must be set before
    // any write or file action that shows them.
    m_files.plainBoxes = true;
}

void BaseProductView::setEditors(const QList<QWidget*>& editors)
{
    m_editors.clear();
    for (QWidget* w : editors) {
        // A tab widget contributes its pages rather than itself, so only the pages get disabled
        // and the tab bar can still be used.
        if (auto* tab = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tab->count(); ++i)
                m_editors << tab->widget(i);
        } else {
            m_editors << w;
        }
    }
    // Applies the current loaded state to the new list, so editors set after a failed read start
    // disabled.
    setLoaded(m_loaded);
}

void BaseProductView::setLoaded(bool loaded)
{
    m_loaded = loaded;
    // Each registered editor follows the loaded state; a widget that is not listed is left as it
    // is.
    for (QWidget* w : qAsConst(m_editors))
        w->setEnabled(loaded);
    if (loaded) {
        if (m_notice)
            m_notice->hide();
        return;
    }
    // A view with no editors has nothing to cover, so no notice is made.
    if (m_editors.isEmpty())
        return;
    // The notice is built once, on the first failed read, and then reused.
    if (!m_notice) {
        m_notice = new QLabel(this);
        m_notice->setObjectName("lbl_deviceNotRead");
        m_notice->setAlignment(Qt::AlignCenter);
        m_notice->setWordWrap(true);
        m_notice->setStyleSheet("QLabel{background-color:rgb(255, 220, 130);color:rgb(40, 30, 0);"
                                "font-size:15px;font-weight:bold;padding:6px;"
                                "border:1px solid rgb(200, 140, 0);}");
        m_notice->setText(tr("The device could not be read. The editors stay disabled until it "
                             "answers; the editor keeps trying."));
    }
    // Over the bottom of the disabled editors, clear of the tabs and the monitor.
    const int w = qMin(width() - 40, 720);
    // With a width of 800, w is min(760, 720) = 720, so the label sits at x 40 and spans 56
    // pixels, 16 above the bottom edge.
    m_notice->setGeometry((width() - w) / 2, height() - 56 - 16, w, 56);
    m_notice->raise();
    m_notice->show();
}

// ---------------------------------------------------------------------------
// Editors

void BaseProductView::addBinding(QObject* widget, Binding binding, bool connected)
{
    // The binding's index is the list size before the append; insert replaces the entry, so a
    // widget bound twice resolves to its later binding.
    m_bindingOf.insert(widget, m_bindings.size());
    m_bindings.append(std::move(binding));
    if (connected)
        connectEdits(widget, [this, widget] { editField(widget); });
}

void BaseProductView::bindField(QObject* widget, const DeviceField& field, Record record,
                                std::function<void()> edited)
{
    // Not connected: the caller must call editField or editColour itself when the widget changes.
    addBinding(widget, {widget, field, std::move(record), std::move(edited), {}}, false);
}

void BaseProductView::bindField(QObject* widget, SelectedField field, Record record, std::function<void()> edited)
{
    // A SelectedField carries a records function, so one edit reaches every record it returns.
    addBinding(widget, {widget, field.field, std::move(record), std::move(edited), std::move(field.records)}, false);
}

void BaseProductView::bindEditor(QObject* widget, const DeviceField& field, Record record,
                                 std::function<void()> edited)
{
    // Connected: each change of the widget calls editField for it.
    addBinding(widget, {widget, field, std::move(record), std::move(edited), {}}, true);
}

void BaseProductView::bindEditor(QObject* widget, SelectedField field, Record record, std::function<void()> edited)
{
    addBinding(widget, {widget, field.field, std::move(record), std::move(edited), std::move(field.records)}, true);
}

void BaseProductView::connectEdits(QObject* widget, const std::function<void()>& onEdit)
{
    // The generic lambda drops the argument, so one callback serves the int and bool signals
    // alike.
    const auto forward = [onEdit](auto) { onEdit(); };
    connectChanges(widget, forward, forward, forward, onEdit);
}

void BaseProductView::connectChanges(QObject* widget, std::function<void(int)> combo, std::function<void(int)> spin,
                                     std::function<void(bool)> toggle, std::function<void()> text)
{
    // Only combo boxes, spin boxes, switch buttons and text edits are connected; any other widget,
    // or an empty function, gets no connection.
    if (auto* c = qobject_cast<QComboBox*>(widget)) {
        if (combo)
            connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, combo);
    } else if (auto* s = qobject_cast<QSpinBox*>(widget)) {
        if (spin)
            connectSpinEdits(s, this, spin);
    } else if (auto* sw = qobject_cast<SwitchButton*>(widget)) {
        if (toggle)
            connect(sw, &SwitchButton::toggled, this, toggle);
    } else if (auto* t = qobject_cast<QTextEdit*>(widget)) {
        if (text)
            connect(t, &QTextEdit::textChanged, this, text);
    }
}

unsigned int BaseProductView::fieldAddress(const Binding& binding) const
{
    // Without a record function the record starts at 0, so the address is the field offset alone.
    return (binding.record ? binding.record() : 0) + binding.field.offset;
}

unsigned char* BaseProductView::fieldBytes(const Binding& binding) const
{
    const Area& a = m_areas.at(binding.field.area);
    const unsigned int address = fieldAddress(binding);
    // Checked only in debug builds; a release build returns the pointer without a bounds check.
    Q_ASSERT(address + binding.field.length() <= a.size);
    return a.data + address;
}

QVector<unsigned int> BaseProductView::targetsOf(const Binding& binding) const
{
    if (binding.records)
        return binding.records();
    // The records function, when set, wins over the single record; an empty list gives no targets.
    return {binding.record ? binding.record() : 0u};
}

bool BaseProductView::editField(QObject* widget)
{
    const auto it = m_bindingOf.constFind(widget);
    // A widget with no binding, or any edit made while sending is off, writes nothing.
    if (it == m_bindingOf.constEnd() || !m_sendEnabled)
        return false;
    const Binding& binding = m_bindings.at(*it);
    const DeviceField& field = binding.field;
    if (field.coding == FieldCoding::Colour)
        return false;   // editColour: a colour has no widget value

    int value = 0;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        value = combo->currentIndex();
        // Index -1 means no selection, which has no value to store.
        if (value < 0)
            return false;
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        value = spin->value();
    } else if (auto* sw = qobject_cast<SwitchButton*>(widget)) {
        // Any other widget type leaves the value at 0.
        value = sw->isToggled() ? 1 : 0;
    }

    const QString text = field.coding == FieldCoding::Message && qobject_cast<QTextEdit*>(widget)
        ? qobject_cast<QTextEdit*>(widget)->toPlainText()
        : QString();
    // A message can only come from a text edit; any other widget writes nothing.
    if (field.coding == FieldCoding::Message && !qobject_cast<QTextEdit*>(widget))
        return false;
    const auto code = [&](unsigned char* bytes) {
        switch (field.coding) {
        case FieldCoding::Byte:
            bytes[0] = static_cast<unsigned char>(value & 0xFF);   // -3 is 0xFD
            break;
        case FieldCoding::OffList:
            bytes[0] = DeviceCoding::offListToByte(value);
            break;
        case FieldCoding::Tempo:
            DeviceCoding::storeTempo(bytes, value);
            break;
        case FieldCoding::KeyNote:
            // Only the low 7 bits change: note 60 on an old byte of 0x80 gives 0xBC, keeping bit
            // 7.
            bytes[0] = static_cast<unsigned char>((value & 0x7F) | (bytes[0] & 0x80));
            break;
        case FieldCoding::KeyFlag:
            // Sets or clears bit 7 only, leaving the note in the low 7 bits untouched.
            bytes[0] = static_cast<unsigned char>(value ? bytes[0] | 0x80 : bytes[0] & 0x7F);
            break;
        case FieldCoding::Message:
            // The payload goes after the count byte, limited to the field capacity, and the
            // returned count is stored in byte 0.
            bytes[0] = static_cast<unsigned char>(MidiCodeText::fromText(text, bytes + 1, field.capacity));
            break;
        case FieldCoding::Colour:
            break;
        }
    };
    const bool written = storeAndWrite(binding, code);
    // The edited callback runs whether or not anything was written.
    if (binding.edited)
        binding.edited();
    return written;
}

bool BaseProductView::editColour(QObject* widget, const QColor& colour)
{
    const auto it = m_bindingOf.constFind(widget);
    if (it == m_bindingOf.constEnd() || !m_sendEnabled)
        return false;
    const Binding& binding = m_bindings.at(*it);
    if (binding.field.coding != FieldCoding::Colour)
        return false;
    // Red, green and blue go to three bytes, matching the 3-byte Colour length.
    const bool written = storeAndWrite(binding, [&colour](unsigned char* bytes) {
        bytes[0] = static_cast<unsigned char>(colour.red());
        bytes[1] = static_cast<unsigned char>(colour.green());
        bytes[2] = static_cast<unsigned char>(colour.blue());
    });
    // The swatch takes the new colour even when the write fails.
    if (auto* w = qobject_cast<QWidget*>(widget))
        w->setStyleSheet(colourSheet(colour.red(), colour.green(), colour.blue()));
    if (binding.edited)
        binding.edited();
    return written;
}

bool BaseProductView::storeAndWrite(const Binding& binding, const std::function<void(unsigned char*)>& code)
{
    const DeviceField& field = binding.field;
    const Area& a = m_areas.at(field.area);
    const unsigned int length = field.length();
    // Each record the edit goes to gets the field coded over its own bytes (a key keeps
    // its own assignment bit), one write each, in order. A message rewritten with what
    // it holds (a keystroke that completes no byte) is not written again.
    bool written = false;
    // Addresses are taken from each record in turn; if one record is out of range, the call
    // returns false and records written before it stay written.
    for (unsigned int record : targetsOf(binding)) {
        const unsigned int address = record + field.offset;
        if (address > a.size || length > a.size - address)
            return false;
        unsigned char* bytes = a.data + address;
        // The field is coded on a copy, so the mirror is untouched until the comparison decides a
        // write is needed.
        std::vector<unsigned char> coded(bytes, bytes + length);
        code(coded.data());
        if (field.coding == FieldCoding::Message && std::memcmp(coded.data(), bytes, length) == 0)
            continue;
        std::memcpy(bytes, coded.data(), length);
        // A device that fails one write is not asked again for the rest.
        if (!sendMirrorBytes(a.type, address, bytes, length))
            return false;
        written = true;
    }
    // True only if at least one record was sent; a message that matched what every record holds
    // returns false.
    return written;
}

void BaseProductView::showField(const Binding& binding)
{
    const DeviceField& field = binding.field;
    // No control chosen: the editor keeps what it shows.
    if (binding.records && binding.records().isEmpty())
        return;
    const unsigned char* bytes = fieldBytes(binding);
    QObject* widget = binding.widget;
    switch (field.coding) {
    case FieldCoding::Byte:
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->setCurrentIndex(bytes[0]);
        else if (auto* spin = qobject_cast<QSpinBox*>(widget))
            spin->setValue(spin->minimum() < 0 ? static_cast<signed char>(bytes[0]) : bytes[0]);
        else if (auto* sw = qobject_cast<SwitchButton*>(widget))
            sw->setToggle(bytes[0] != 0);
        break;
    case FieldCoding::OffList:
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->setCurrentIndex(DeviceCoding::byteToOffList(bytes[0]));
        break;
    case FieldCoding::Tempo:
        if (auto* spin = qobject_cast<QSpinBox*>(widget))
            spin->setValue(DeviceCoding::tempoOf(bytes));
        break;
    case FieldCoding::KeyNote:
        if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            unsigned char parts[2];
            KOVA::bit8ToBitN(bytes[0], 1, parts);   // parts[1]: bits 0-6, the note
            spin->setValue(parts[1]);
        }
        break;
    case FieldCoding::KeyFlag:
        // Bit 7 is the key's assignment flag; the note in the low 7 bits is ignored here.
        if (auto* sw = qobject_cast<SwitchButton*>(widget))
            sw->setToggle((bytes[0] & 0x80) != 0);
        break;
    case FieldCoding::Message:
        if (auto* text = qobject_cast<QTextEdit*>(widget))
            text->setPlainText(MidiCodeText::toText(bytes + 1, bytes[0], field.capacity));
        break;
    case FieldCoding::Colour:
        if (auto* w = qobject_cast<QWidget*>(widget))
            w->setStyleSheet(colourSheet(bytes[0], bytes[1], bytes[2]));
        break;
    }
}

QString BaseProductView::colourSheet(int red, int green, int blue)
{
    return QString("background-color:rgb(%1,%2,%3);").arg(red).arg(green).arg(blue);
}

void BaseProductView::fillFields()
{
    // The scope object is held for the whole pass, the state pollTick checks before polling.
    const FillScope scope(this);
    for (const Binding& b : qAsConst(m_bindings))
        showField(b);
}

void BaseProductView::fillFields(const QWidget* editor)
{
    const FillScope scope(this);
    for (const Binding& b : qAsConst(m_bindings)) {
        auto* w = qobject_cast<QWidget*>(b.widget);
        // Only bindings whose widget is the given editor or lies inside it are refilled.
        if (w && (w == editor || editor->isAncestorOf(w)))
            showField(b);
    }
}

void BaseProductView::refresh()
{
    const FillScope scope(this);
    // fillView runs inside the fill scope; here it fills every binding.
    fillView();
}

void BaseProductView::fillView()
{
    fillFields();
}

// ---------------------------------------------------------------------------
// Timers

void BaseProductView::startDeviceTimers(int pollMs, int monitorMs, QPlainTextEdit* monitor)
{
    // Stopping first means a second call never leaves the earlier timers running.
    stopDeviceTimers();
    m_monitor = monitor;
    if (m_monitor) {
        m_monitor->setReadOnly(true);
        // Keeps only the last 100 blocks, so the monitor text cannot grow without end.
        m_monitor->setMaximumBlockCount(100);
    }
    if (pollMs > 0)
        m_pollTimer = startTimer(pollMs, Qt::CoarseTimer);
    // A monitor tick needs a monitor to write to, so none is started without one.
    if (monitorMs > 0 && m_monitor)
        m_monitorTimer = startTimer(monitorMs, Qt::CoarseTimer);
}

void BaseProductView::stopDeviceTimers()
{
    if (m_pollTimer)
        killTimer(m_pollTimer);
    if (m_monitorTimer)
        killTimer(m_monitorTimer);
    // An id of 0 marks a timer as not running, which is what the checks above test.
    m_pollTimer = 0;
    m_monitorTimer = 0;
}

void BaseProductView::done(int result)
{
    // A closed editor talks to the device no more.
    stopDeviceTimers();
    QDialog::done(result);
}

void BaseProductView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_monitorTimer) {
        // Nothing is read from the link while disconnected, but the tick is still consumed here.
        if (m_connected) {
            const QString sysex = KOVA::showSysEx1(m_usb, m_monitor);
            if (!sysex.isEmpty())
                sysexReceived(sysex);
        }
        return;
    }
    if (event->timerId() == m_pollTimer) {
        pollTick();
        return;
    }
    // Timer ids that are not ours go to QDialog.
    QDialog::timerEvent(event);
}

void BaseProductView::pollTick()
{
    // Not inside a fill, a write, or another poll (the link lets events run meanwhile).
    if (!m_connected || m_busy || !m_sendEnabled || m_polling)
        return;
    // A device that does not answer blocks each read up to its time-out: while reads
    // fail, only every fifth tick tries again, so the window stays usable.
    if (m_readFailing && ++m_failedTicks % 5 != 0)
        return;
    // Set before the read so a tick delivered while the link runs events returns at once.
    m_polling = true;
    // Until a complete read succeeds, every allowed tick retries the full load instead of polling.
    if (!m_loaded)
        loadDevice();
    else
        pollDevice();
    m_polling = false;
}

void BaseProductView::addPollRange(int area, unsigned int length, std::function<unsigned int()> address)
{
    // The address function is evaluated on every poll, so a range can follow whichever record is
    // selected.
    m_pollRanges.append({area, length, std::move(address)});
}

void BaseProductView::pollDevice()
{
    bool changed = false;
    for (const PollRange& r : qAsConst(m_pollRanges)) {
        // A range without an address function reads from offset 0 of its area.
        const Poll result = pollBlock(r.area, r.address ? r.address() : 0, r.length);
        // The first failed range ends this poll; ranges that changed before it are still refreshed
        // below.
        if (result == Poll::Failed)
            break;
        changed = changed || result == Poll::Changed;
    }
    // One refresh after all ranges, rather than one per changed range.
    if (changed)
        refresh();
}

BaseProductView::Poll BaseProductView::pollBlock(int area, unsigned int address, unsigned int length)
{
    const Area& a = m_areas.at(area);
    if (address > a.size || length > a.size - address)
        return Poll::Failed;
    std::vector<unsigned char> scratch(length);
    // Taken before the read, so a write made while the link waits can be detected afterwards.
    const unsigned int serial = m_writeSerial;
    const KOVA::QuietMessages quiet(m_readFailing);
    if (!m_usb->flash_read(a.type, address, scratch.data(), length, nullptr)) {
        if (!m_readFailing)
            qWarning() << "poll of area" << int(a.type) << "failed";
        m_readFailing = true;
        return Poll::Failed;
    }
    m_readFailing = false;
    // An edit written while the read waited makes what was read stale.
    if (serial != m_writeSerial)
        return Poll::Failed;
    if (std::memcmp(scratch.data(), a.data + address, length) == 0)
        return Poll::Same;
    // Only a block that differs is copied in, and only Changed leads pollDevice to refresh.
    std::memcpy(a.data + address, scratch.data(), length);
    return Poll::Changed;
}

// The default ignores the SysEx text.
void BaseProductView::sysexReceived(const QString&)
{
}
