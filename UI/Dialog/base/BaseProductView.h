#pragma once

#include "DeviceRecords.h"
#include "USBConnect.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QVector>

#include <functional>
#include <type_traits>

class MaskWidget;
class QColor;
class QLabel;
class QPlainTextEdit;
class QTimerEvent;

// How a device byte range is shown in its widget.
enum class FieldCoding {
    Byte,      // combo box item / spin box value (negative values as two's complement) / switch 0 or 1
    OffList,   // combo box whose item 0 "OFF" is 255 and item k is k - 1
    Tempo,     // spin box, 16 bits little-endian, always written as a pair
    KeyNote,   // spin box for bits 0-6; bit 7 (the key's assignment) is kept
    KeyFlag,   // switch for bit 7; bits 0-6 (the key's note) are kept
    Message,   // text box of a custom message: length byte and `capacity` bytes, hex text
    Colour,    // red, green, blue: the colour of a button, edited through editColour()
};

// Where a bound field's bytes live and how they are coded; the record it belongs to
// is given apart, when it is bound.
struct DeviceField {
    DeviceField(int area, unsigned int offset, FieldCoding coding = FieldCoding::Byte, unsigned int capacity = 0)
        : area(area), offset(offset), coding(coding), capacity(capacity)
    {
    }

    int area;                   // as returned by addArea
    unsigned int offset;        // within the record
    FieldCoding coding;
    unsigned int capacity;      // Message: data bytes of the record

    unsigned int length() const;
};

// A field copied to several records at once: `records` gives them, in order, one write
// each (a selection of pads); the widget shows the record it is bound with. An empty
// list means no control is chosen: an edit stores and writes nothing, a fill leaves
// the widget.
struct SelectedField {
    DeviceField field;
    std::function<QVector<unsigned int>()> records;
};

// Base of every device editor dialog: holds the link the main window lends it,
// the connection state and the reconnect mask, and the editor core all dialogs share.
//
// A dialog declares its device memory and its editors; the core does the rest:
//
//   m_presetArea = addArea(FLASH_USER, m_presets, sizeof m_presets);   // mirrors, read on open
//   const auto preset = [this] { return editedPreset() * kPresetSize; };
//   bindEditor(ui.m_cbKeybedChan, {m_presetArea, offsetof(t_preset, keybedChannel)}, preset);
//   bindEditor(ui.m_sbTempo, {m_globalArea, offsetof(t_global, tempo), FieldCoding::Tempo});
//   startDeviceTimers(1000, 50, ui.m_midiCodeView);
//   loadDevice();                                                  // reads, then fillView()
//
// bindEditor() binds a widget and connects its change signal to editField(), which
// stores, writes and relabels (`record` gives the start of the edited record in the
// area, empty: 0; `edited` runs after each edit). A form whose named slots must stay
// binds with bindField() and connects with connectEditor(widget, &Dialog::comboSlot, ...);
// each slot forwards to editField(sender()). A SelectedField is one edit copied to each
// of its records (a selection of pads); a Colour field is edited with editColour().
//
// fillView() (the dialog's override) calls fillFields() and relabels; it runs with
// sending off, so nothing a fill does reaches the device. Until a complete read has
// filled the mirrors the editors named by setEditors() are disabled and a notice says
// so, and nothing is written from the mirrors; the poll keeps retrying. pollDevice()
// (the dialog's override) uses pollBlock(). Custom handlers store and write with
// editMirror(), or store themselves and call writeMirror(); both refuse unread mirrors.
// SendDataToDevice() is the raw write under them, for bytes that mirror nothing.
class BaseProductView : public QDialog
{
    Q_OBJECT

public:
    BaseProductView(CUSBConnect* usb, QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~BaseProductView() override;

    // Writes len bytes into memory area `type` at `addr`. False, silently, while
    // sending is off; false after the failure box when the write fails.
    bool SendDataToDevice(EFlashType type, unsigned int addr, const unsigned char* data, unsigned int len);
    // Makes the device persist area `type` (the poll held meanwhile), and tells the user
    // the outcome with the texts of m_files.
    void Save_0(EFlashType type);

    // Called by the main window when the device's ports come back / go away.
    void ReConnect();
    void DisConnect();
    // Runs once per change of m_connected, after the change; reloads the device when
    // it came back.
    virtual void ConnectStateChange();

    // Custom message <-> "F0 7E 7F F7 " text.
    QString MidiCodeToQString(t_sys sys);
    void QStringToMidiCode(QString text, t_sys* out);

    // Preset files and factory images; each shows its own outcome.
    void ExportConfig(QString filter, char* data, int size);
    void ImprotConfig(QString filter, char* data, int size, std::function<bool()> apply);
    // Any size up to kImportLimit, far above any file these devices take.
    void ImprotConfig(QString filter, std::function<bool(char*, int)> apply);
    // Any size up to `limit` (at most INT_MAX), read into one buffer of its own. A larger
    // file is refused before it is read: `refuse(size)` tells the user (empty: the
    // wrong-size box), and nothing is applied.
    void ImprotConfig(QString filter, qint64 limit, std::function<bool(char*, int)> apply,
                      std::function<void(qint64)> refuse);
    static constexpr qint64 kImportLimit = 16 * 1024 * 1024;
    void ResetFactory(QString name, char* data, int size, std::function<bool()> apply,
                      QString question, QString message);

    // Runs the pad calibration dialog for one calibration id ("KEO25", "PAV_PAD", ...).
    void openJiaoYanWindow(QString id);

    bool isMasked() const;
    // True once a complete read has filled every mirror.
    bool isLoaded() const { return m_loaded; }

    CUSBConnect* m_usb;      // lent by the main window, never deleted here
    bool m_connected;        // device present
    bool m_busy;             // set while a transfer of several steps runs; the poll waits
    bool m_sendEnabled;      // cleared while the widgets are filled from the mirrors
    MaskWidget* m_mask;      // "Wait for the device to reconnect!"

protected:
    // Texts and boxes of the file commands. The defaults are the shared ones; a dialog
    // with texts of its own sets them once in its constructor.
    struct FileTexts {
        QString exportKey = "/Config/EXPORT_DIR";
        QString importKey = "/Config/IMPORT_DIR";
        QString exportCaption;      // default tr("Exporting configuration")
        QString importCaption;      // default tr("Importing configuration")
        QString exported;           // default tr("Export successfully!")
        QString exportFailed;       // default tr("Export failure!")
        QString imported;           // default tr("Import successfully!")
        QString importFailed;       // default tr("Import failure!")
        QString wrongSize;          // default tr("File format error!")
        QString imageMissing;       // default tr("Recovery failure! Configuration file loss"); empty: none
        QString restoreFailed;      // default tr("Recovery failure!")
        QString questionTitle;      // factory reset: set for a Yes/No box, empty for OK/Cancel
        QString openFailed;         // import file unopened, after KOVA::OpenFile's box; empty: none
        QString saved;              // default tr("save successfully!")
        QString saveFailed;         // default tr("Fail to save!")
        bool plainBoxes = false;    // outcomes in the plain message box instead of "Hint" alerts
    };
    FileTexts m_files;
    // The write failure box; the default says tr("Failed to send data!").
    std::function<void()> m_writeFailed;

    // --- device memory --------------------------------------------------------
    // Registers a mirror of `size` bytes of area `type` at address 0; returns its id.
    int addArea(EFlashType type, void* mirror, unsigned int size);
    // Reads every area aside and takes them only when all arrived; then fills the
    // widgets. On failure the mirrors stay as they were and the editors wait.
    bool loadDevice();
    // Writes `length` mirror bytes of an area at `address` (the same address in the device);
    // refused while the mirrors are unread.
    bool writeMirror(int area, unsigned int address, unsigned int length);
    // Stores `length` bytes into an area's mirror at `address` and writes them: an edit no
    // bound widget makes. Nothing is stored or written while filling or unread.
    bool editMirror(int area, unsigned int address, const void* bytes, unsigned int length);
    // A preset file of exactly `length` bytes over the mirror at `address` of an area, then
    // written. Written: the editors show the mirror and `then` runs (a dialog's follow-up,
    // empty: none). Not written: the device is read again, so the editors show what it
    // holds (a write may end after some chunks).
    void importIntoMirror(QString filter, int area, unsigned int address, unsigned int length,
                      std::function<void()> then = {});
    // ResetFactory with `apply` writing the image read into `data`; the editors show the
    // mirror afterwards, whatever the writes gave.
    void restoreFactory(QString name, void* data, int size, std::function<bool()> apply, QString question,
                      QString message);
    // The texts of the keyboards that report in plain message boxes, translated in `context`.
    void usePlainMessages(const char* context);

    // --- pad colours (PadColour.cpp) ---------------------------------------------
    // Red, green and blue at `address` of an area take `colour` in the mirror; `shown`
    // repaints the colour on show; then the three bytes are written.
    bool writeColour(int area, unsigned int address, const QColor& colour, const std::function<void()>& shown);
    // The colour picker at the colour stored there: each colour it reports goes to those
    // three bytes, the pad it was opened for, whatever is on show meanwhile.
    void pickColour(int area, unsigned int address, std::function<void()> shown);
    // As above, each colour going to every address of `targets` in order, one write each.
    void pickColour(int area, unsigned int address, QVector<unsigned int> targets, std::function<void()> shown);

    // --- editors --------------------------------------------------------------
    // A slot of the dialog `View` (not deduced from the argument, so that null fits).
    template <class View, class... Args>
    using Slot = typename std::common_type<void (View::*)(Args...)>::type;

    using Record = std::function<unsigned int()>;
    void bindField(QObject* widget, const DeviceField& field, Record record = {}, std::function<void()> edited = {});
    void bindField(QObject* widget, SelectedField field, Record record, std::function<void()> edited = {});
    // Binds a widget and connects its change signal to editField().
    void bindEditor(QObject* widget, const DeviceField& field, Record record = {}, std::function<void()> edited = {});
    void bindEditor(QObject* widget, SelectedField field, Record record, std::function<void()> edited = {});
    // Connects a bound widget's change signal, by the widget's kind, to one of the
    // dialog's slots: combo boxes to comboSlot(int), spin boxes to spinSlot(int),
    // switches to switchSlot(bool), text boxes to textSlot(); each but the first may be null.
    template <class View>
    void connectEditor(QObject* widget, void (View::*comboSlot)(int), Slot<View, int> spinSlot,
                       Slot<View, bool> switchSlot, Slot<View> textSlot)
    {
        View* view = static_cast<View*>(this);
        connectChanges(
            widget,
            comboSlot ? std::function<void(int)>([view, comboSlot](int v) { (view->*comboSlot)(v); }) : nullptr,
            spinSlot ? std::function<void(int)>([view, spinSlot](int v) { (view->*spinSlot)(v); }) : nullptr,
            switchSlot ? std::function<void(bool)>([view, switchSlot](bool on) { (view->*switchSlot)(on); })
                       : nullptr,
            textSlot ? std::function<void()>([view, textSlot] { (view->*textSlot)(); }) : nullptr);
    }
    // The widget's shown value into the mirror and the device; false when nothing was written.
    bool editField(QObject* widget);
    // A colour into the records of a Colour field, then onto the widget.
    bool editColour(QObject* widget, const QColor& colour);
    // "background-color:rgb(r,g,b);", the colour a Colour field shows.
    static QString colourSheet(int red, int green, int blue);
    // Every bound widget from the mirror (sending off meanwhile).
    void fillFields();
    // The bound widgets of one editor (the widget itself and those inside it).
    void fillFields(const QWidget* editor);
    // Widgets disabled until the device has been read (a tab widget: its pages).
    void setEditors(const QList<QWidget*>& editors);

    // Sending off for the lifetime of the object; nested fills restore what they found.
    class FillScope
    {
    public:
        explicit FillScope(BaseProductView* view) : m_view(view), m_was(view->m_sendEnabled)
        {
            view->m_sendEnabled = false;
        }
        ~FillScope() { m_view->m_sendEnabled = m_was; }
        FillScope(const FillScope&) = delete;
        FillScope& operator=(const FillScope&) = delete;

    private:
        BaseProductView* m_view;
        bool m_was;
    };
    // Runs fillView() inside a FillScope.
    void refresh();
    virtual void fillView();

    // --- timers ---------------------------------------------------------------
    // A poll every pollMs (0: none) and a monitor tick every monitorMs into `monitor`
    // (at most 100 lines, read-only). Both stop when the dialog closes.
    void startDeviceTimers(int pollMs, int monitorMs, QPlainTextEdit* monitor);
    void stopDeviceTimers();
    // A range the poll follows, read in the order added: `length` bytes of an area at
    // `address()` (empty: 0). The poll stops at the first failure and refills on a change.
    void addPollRange(int area, unsigned int length, std::function<unsigned int()> address = {});
    // One poll step of a loaded dialog; the default polls the ranges added.
    virtual void pollDevice();
    enum class Poll { Changed, Same, Failed };
    // Reads `length` bytes of an area at `address`; when they differ from the mirror they
    // are taken over. A read overtaken by a write made meanwhile counts as Failed.
    Poll pollBlock(int area, unsigned int address, unsigned int length);
    // System Exclusive bytes the monitor met in one tick ("F0 ... F7 "); default nothing.
    virtual void sysexReceived(const QString& text);
    // Keeps the poll off (m_busy) while a command talks to the device in several steps;
    // nested holds restore what they found.
    class PollHold
    {
    public:
        explicit PollHold(BaseProductView* view) : m_view(view), m_was(view->m_busy) { view->m_busy = true; }
        ~PollHold() { m_view->m_busy = m_was; }
        PollHold(const PollHold&) = delete;
        PollHold& operator=(const PollHold&) = delete;

    private:
        BaseProductView* m_view;
        bool m_was;
    };

    void done(int result) override;
    void timerEvent(QTimerEvent* event) override;

private:
    struct Area {
        EFlashType type;
        unsigned char* data;
        unsigned int size;
    };
    struct Binding {
        QObject* widget;
        DeviceField field;
        Record record;                                  // empty: 0
        std::function<void()> edited;
        std::function<QVector<unsigned int>()> records; // empty: record() alone
    };
    struct PollRange {
        int area;
        unsigned int length;
        std::function<unsigned int()> address;
    };
    void connectEdits(QObject* widget, const std::function<void()>& onEdit);
    void connectChanges(QObject* widget, std::function<void(int)> combo, std::function<void(int)> spin,
                        std::function<void(bool)> toggle, std::function<void()> text);
    void addBinding(QObject* widget, Binding binding, bool connected);
    QVector<unsigned int> targetsOf(const Binding& binding) const;
    bool storeAndWrite(const Binding& binding, const std::function<void(unsigned char*)>& code);
    bool sendMirrorBytes(EFlashType type, unsigned int address, const unsigned char* data, unsigned int length);
    unsigned char* fieldBytes(const Binding& binding) const;
    unsigned int fieldAddress(const Binding& binding) const;
    void showField(const Binding& binding);
    void setLoaded(bool loaded);
    void pollTick();

    QVector<Area> m_areas;
    QVector<Binding> m_bindings;
    QVector<PollRange> m_pollRanges;
    QHash<QObject*, int> m_bindingOf;
    QList<QWidget*> m_editors;
    QLabel* m_notice = nullptr;
    QPlainTextEdit* m_monitor = nullptr;
    int m_pollTimer = 0;
    int m_monitorTimer = 0;
    int m_failedTicks = 0;
    unsigned int m_writeSerial = 0;
    bool m_loaded = false;
    bool m_polling = false;
    bool m_readFailing = false;   // one message per failure episode; later ones are logged
};
