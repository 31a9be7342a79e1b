/*
 * Edits one mixer controller through mirrors of its preset byte and both presets. The constructor
 * registers the two areas with BaseProductView, then binds each form editor to a field offset
 * inside the element now shown. That element is found by record lambdas that read the current
 * preset and selector indices each time they run, so one set of editors serves every knob, slider
 * and button. Clicking a selector or choosing a preset stores the index and calls refresh;
 * fillView clamps the preset, fills the editors and relabels them by type; each edit goes through
 * editField with the sender.
 */
#include "PavMixer.h"

#include "ControlGroups.h"
#include "GeneralFunctions.h"
#include "MidiCodeText.h"
#include "TextFit.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCharFormat>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Texts the shared relabelling and file messages show in this dialog's context.
DIALOG_TEXTS(QT_TRANSLATE_NOOP("PavMixer", "Left"), QT_TRANSLATE_NOOP("PavMixer", "Right"),
             QT_TRANSLATE_NOOP("PavMixer", "Min"), QT_TRANSLATE_NOOP("PavMixer", "Max"),
             QT_TRANSLATE_NOOP("PavMixer", "CC"), QT_TRANSLATE_NOOP("PavMixer", "Note"),
             QT_TRANSLATE_NOOP("PavMixer", "LSB"), QT_TRANSLATE_NOOP("PavMixer", "MSB"),
             QT_TRANSLATE_NOOP("PavMixer", "Value1"), QT_TRANSLATE_NOOP("PavMixer", "Value2"),
             QT_TRANSLATE_NOOP("PavMixer", "Program"), QT_TRANSLATE_NOOP("PavMixer", "Write data failed !"),
             QT_TRANSLATE_NOOP("PavMixer", "Save Config Succeed!"), QT_TRANSLATE_NOOP("PavMixer", "Revert Config Tip"),
             QT_TRANSLATE_NOOP("PavMixer", "Recovery failure!"));

// Translation context for the relabelling helpers and usePlainMessages; it matches the context in
// the QT_TRANSLATE_NOOP calls above.
const char* const kContext = "PavMixer";
const QString kFilter = QStringLiteral("PAV Files(*.pav)");

// Applied to the slider selectors only; the disabled style marks the slider on show.
const QString kSliderSelectorSheet = QStringLiteral(
    "QPushButton{border:3px solid rgba(18, 137, 167, 100);background-color:rgba(18, 137, 167, 100);"
    "border-radius:4px;}QPushButton::hover{border:3px solid rgb(18, 137, 167);}"
    "QPushButton::disabled{border:3px solid rgb(18, 137, 167);background-color:rgba(18, 137, 167,170);}");

} // namespace

PavMixer::PavMixer(CUSBConnect* usb, QWidget* parent, Qt::WindowFlags flags)
    : BaseProductView(usb, parent, flags)
    , m_preset(0)
    , m_knobIndex(0)
    , m_sliderIndex(0)
    , m_trackIndex(0)
    , m_trackRow(0)
    , m_globeIndex(0)
    , m_global(0)
{
    // Zeros until the device answers; a failed read keeps them so.
    std::memset(m_usr, 0, sizeof(m_usr));
    // The area indices returned here are used later by bindField: m_globalArea for the preset
    // combo box, m_presetArea for every element field.
    m_globalArea = addArea(FLASH_GLOBAL, &m_global, 1);
    // One area spans both presets, so an element address is preset * 3141 + field offset.
    m_presetArea = addArea(FLASH_USER, m_usr, kPresetsSize);
    // The device switches presets by itself: the poll follows its preset byte.
    addPollRange(m_globalArea, 1);

    // The export and import directories are remembered under separate settings keys.
    usePlainMessages(kContext);
    m_files.exportKey = "/Config/PAV_MIXER_EXPORT_DIR";
    m_files.importKey = "/Config/PAV_MIXER_II_IMPORT_DIR";
    m_files.exportCaption = "Export the current configuration";
    m_files.importCaption = "Importing configuration";
    m_files.exported = tr("Export success!");
    m_files.exportFailed = tr("Export failure!");
    m_files.imported = tr("Import success!");
    // A file of the wrong size shows the same message as any other import failure.
    m_files.importFailed = m_files.wrongSize = tr("Import failure!");

    ui.setupUi(this);
    // Fixes the size that setupUi gave the form; the buttons below are then fitted inside that
    // width.
    setFixedSize(width(), height());
    // Translated captions may need more than the form's width.
    for (QPushButton* b : {ui.m_btnExportConfig, ui.m_btnImportConfig, ui.m_btn_reseetfactory})
        fitRow({b}, width() - 9, RowOverflow::Squeeze);

    // Ranges are set before the first read so device bytes are not clamped on display; QSpinBox
    // defaults to 0..99, which would show a CC of 120 as 99.
    initRange();
    initEventSlot();
    initView();

    // The editors and the commands that need the device's contents wait for a read.
    setEditors({ui.g_knob, ui.g_Slider, ui.g_trackButton, ui.g_globeButton, ui.cb_preset, ui.btn_savePreset,
                ui.m_btnExportConfig, ui.m_btnImportConfig, ui.m_btn_reseetfactory});
    // A failed read still refreshes, so the editors show the zeroed mirror.
    if (!loadData())
        refresh();
    startDeviceTimers(1000, 50, ui.txtEdit_midiCodeView);
}

PavMixer::~PavMixer() = default;

// ---------------------------------------------------------------------------
// Construction

void PavMixer::initRange()
{
    for (QSpinBox* sb : {ui.sp_knob4, ui.sp_knob5, ui.sp_knob6, ui.sp_slider4, ui.sp_slider5, ui.sp_slider6,
                         ui.sp_track3, ui.sp_track4, ui.sp_track5, ui.sp_globe3, ui.sp_globe4, ui.sp_globe5})
        sb->setRange(0, 127);
    ui.cb_GlobLedMode->setRange(0, 255);
    ui.cb_TrackLedMode->setRange(0, 255);
}

// Every editor, the field it edits in the element shown, and its slot.
void PavMixer::initEventSlot()
{
    // Index of the preset area; every row below addresses that area.
    const int u = m_presetArea;
    // Evaluated on each use, so it follows m_preset and m_knobIndex. The knobs take 48 bytes from
    // 3053 to 3101, 6 each; knob 2 of preset 1 is at 3141 + 3053 + 12 = 6206.
    const auto knob = [this] {
        return presetAddress(m_preset, offsetof(t_preset, knob) + sizeof(t_knob) * std::size_t(m_knobIndex));
    };
    const auto slider = [this] {
        return presetAddress(m_preset, offsetof(t_preset, slider) + sizeof(t_slider) * std::size_t(m_sliderIndex));
    };
    const auto track = [this] {
        // Tracks are stored row by row inside each track: track 2, row 3 is element 2 * 4 + 3 =
        // 11, at preset offset 11 * 71 = 781.
        const std::size_t element = std::size_t(m_trackIndex * kTrackRows + m_trackRow);
        return presetAddress(m_preset, offsetof(t_preset, track) + sizeof(t_button) * element);
    };
    const auto globe = [this] {
        return presetAddress(m_preset, offsetof(t_preset, globe) + sizeof(t_button) * std::size_t(m_globeIndex));
    };
    using Record = std::function<unsigned int()>;
    using Hook = std::function<void()>;
    // These hooks run after an edit to the CC or type field so the labels and locks follow the new
    // value.
    const Hook knobType = [this] { knobTypeChange(); };
    const Hook sliderType = [this] { sliderTypeChange(); };
    const Hook trackType = [this] { trackButtonTypeChange(); };
    const Hook globeType = [this] { globeButtonTypeChange(); };
    // Each row gives a widget, the lambda that finds its element, the field's offset inside that
    // element, its coding, and an optional hook.
    const struct Row {
        QObject* widget;
        Record record;
        std::size_t offset;
        FieldCoding coding;
        Hook edited;
    } rows[] = {
        {ui.sp_knob4, knob, offsetof(t_knob, cc), FieldCoding::Byte, knobType},
        {ui.sp_knob5, knob, offsetof(t_knob, min), FieldCoding::Byte, {}},
        {ui.sp_knob6, knob, offsetof(t_knob, max), FieldCoding::Byte, {}},
        {ui.sp_slider4, slider, offsetof(t_slider, cc), FieldCoding::Byte, sliderType},
        {ui.sp_slider5, slider, offsetof(t_slider, min), FieldCoding::Byte, {}},
        {ui.sp_slider6, slider, offsetof(t_slider, max), FieldCoding::Byte, {}},
        {ui.sp_track3, track, offsetof(t_button, data1), FieldCoding::Byte, trackType},
        {ui.sp_track4, track, offsetof(t_button, data2), FieldCoding::Byte, {}},
        {ui.sp_track5, track, offsetof(t_button, data3), FieldCoding::Byte, {}},
        {ui.sp_globe3, globe, offsetof(t_button, data1), FieldCoding::Byte, globeType},
        {ui.sp_globe4, globe, offsetof(t_button, data2), FieldCoding::Byte, {}},
        {ui.sp_globe5, globe, offsetof(t_button, data3), FieldCoding::Byte, {}},
        {ui.cb_TrackLedMode, track, offsetof(t_button, led), FieldCoding::Byte, {}},
        {ui.cb_GlobLedMode, globe, offsetof(t_button, led), FieldCoding::Byte, {}},
        {ui.cb_knob1, knob, offsetof(t_knob, type), FieldCoding::Byte, knobType},
        {ui.cb_knob2, knob, offsetof(t_knob, speed), FieldCoding::Byte, {}},
        {ui.cb_knob3, knob, offsetof(t_knob, channel), FieldCoding::Byte, {}},
        {ui.cb_slider1, slider, offsetof(t_slider, type), FieldCoding::Byte, sliderType},
        {ui.cb_slider3, slider, offsetof(t_slider, channel), FieldCoding::Byte, {}},
        {ui.cb_track1, track, offsetof(t_button, mode), FieldCoding::Byte, trackType},
        {ui.cb_track2, track, offsetof(t_button, channel), FieldCoding::Byte, {}},
        {ui.cb_globe1, globe, offsetof(t_button, mode), FieldCoding::Byte, globeType},
        {ui.cb_globe2, globe, offsetof(t_button, channel), FieldCoding::Byte, {}},
        {ui.txt_trackSys, track, offsetof(t_button, sys), FieldCoding::Message, {}},
        {ui.txt_globeSys, globe, offsetof(t_button, sys), FieldCoding::Message, {}},
    };
    for (const Row& r : rows) {
        // Only message fields get a capacity, the size of the t_sys data buffer; byte fields pass
        // 0.
        const unsigned int capacity = r.coding == FieldCoding::Message ? sizeof(t_sys::data) : 0;
        bindField(r.widget, {u, static_cast<unsigned int>(r.offset), r.coding, capacity}, r.record, r.edited);
        // Every row gets the same handlers; each of them only passes sender() to editField.
        connectEditor(r.widget, &PavMixer::comBoxChange, &PavMixer::spinBoxChange, nullptr, &PavMixer::txtChange);
    }
    // The preset byte: a choice writes it, then the editors show that preset.
    bindField(ui.cb_preset, {m_globalArea, 0}, {}, [this] { presetChange(); });
    connectEditor(ui.cb_preset, &PavMixer::comBoxChange, nullptr, nullptr, nullptr);

    // All five buttons share btnClick, which tells them apart by sender.
    for (QPushButton* b : {ui.btn_clearMidiCode, ui.btn_savePreset, ui.m_btnExportConfig, ui.m_btnImportConfig,
                           ui.m_btn_reseetfactory})
        connect(b, &QPushButton::clicked, this, &PavMixer::btnClick);
}

// The buttons are children of strip, so Qt deletes them with it. Each click calls chosen with the
// index captured when the button was made.
QList<QPushButton*> PavMixer::makeSelectors(QWidget* strip, int count, const std::function<QRect(int)>& geometry,
                                            const std::function<void(int)>& chosen)
{
    QList<QPushButton*> selectors;
    for (int i = 0; i < count; ++i) {
        auto* b = new QPushButton(strip);
        b->setCursor(Qt::PointingHandCursor);
        b->setGeometry(geometry(i));
        connect(b, &QPushButton::clicked, this, [chosen, i] { chosen(i); });
        selectors << b;
    }
    // The disabled selector marks the element on show.
    selectors.first()->setEnabled(false);
    return selectors;
}

void PavMixer::markSelector(const QList<QPushButton*>& selectors, int chosen)
{
    // Exactly one selector is disabled, the chosen one; all the others are enabled.
    for (int i = 0; i < selectors.size(); ++i)
        selectors.at(i)->setEnabled(i != chosen);
}

void PavMixer::initView()
{
    // Knob i sits at x = 10 + 111 * i; knob 3 is at x = 343.
    m_knobSelectors = makeSelectors(
        ui.widget_knob, kKnobCount, [](int i) { return QRect(10 + 111 * i, 10, 63, 63); },
        [this](int i) {
            // Each chosen lambda marks the button, retitles the group box and then selects the
            // element, which refreshes the editors.
            markSelector(m_knobSelectors, i);
            ui.g_knob->setTitle(tr("Knob[%1]").arg(i + 1));
            setKnobData(i);
        });
    m_sliderSelectors = makeSelectors(
        ui.widget_center, kSliderCount, [](int i) { return QRect(10 + 111 * i, 10, 50, 225); },
        [this](int i) {
            markSelector(m_sliderSelectors, i);
            ui.g_Slider->setTitle(tr("Slider[%1]").arg(i + 1));
            setSliderData(i);
        });
    for (QPushButton* b : qAsConst(m_sliderSelectors))
        b->setStyleSheet(kSliderSelectorSheet);
    m_trackSelectors = makeSelectors(
        ui.widget_center, kTrackCount * kTrackRows,
        [](int i) { return QRect(75 + 111 * (i / kTrackRows), 32 + 49 * (i % kTrackRows), 33, 33); },
        [this](int i) {
            markSelector(m_trackSelectors, i);
            const int track = i / kTrackRows;
            const int row = i % kTrackRows;
            ui.g_trackButton->setTitle(tr("Track Button[%1][%2]").arg(track + 1).arg(row + 1));
            setTrackButtonData(track, row);
        });
    m_globeSelectors = makeSelectors(
        ui.widget_bottom, kGlobeCount, [](int i) { return QRect(int(10 + 77.8 * i), 10, 50, 25); },
        [this](int i) {
            markSelector(m_globeSelectors, i);
            ui.g_globeButton->setTitle(tr("Globe Button[%1]").arg(i + 1));
            setGlobButtonData(i);
        });
}

// ---------------------------------------------------------------------------
// Showing the mirror

bool PavMixer::loadData()
{
    // Returns loadDevice's result; import and factory reset call this to read the device back.
    return loadDevice();
}

void PavMixer::setPreset(unsigned char value)
{
    // Clamps to the last preset: a device byte of 5 selects preset 1.
    m_preset = std::min<unsigned char>(value, kPresetCount - 1);
}

void PavMixer::enablePreset(bool on)
{
    // Unread, the groups stay locked whatever the preset.
    const bool enabled = on && isLoaded();
    for (QWidget* g : {ui.g_knob, ui.g_Slider, ui.g_trackButton, ui.g_globeButton})
        g->setEnabled(enabled);
}

void PavMixer::presetChange()
{
    // The combo box's edit has already written the byte; refresh shows the editors again, this
    // time for that preset.
    refresh();
}

void PavMixer::fillView()
{
    // Must come first: fillFields reads through the record lambdas, which use m_preset.
    setPreset(m_global);
    fillFields();
    // A device byte above 1 shows as "CC Mode", the preset it stands for.
    ui.cb_preset->setCurrentIndex(m_preset);
    // Run after fillFields so the labels follow the values just loaded.
    knobTypeChange();
    sliderTypeChange();
    trackButtonTypeChange();
    globeButtonTypeChange();
    // Preset 0 locks the four groups.
    enablePreset(m_preset != 0);
}

void PavMixer::setKnobData(int knob)
{
    // qBound keeps a bad selector index inside the element arrays; refresh then shows that
    // element's fields.
    m_knobIndex = qBound(0, knob, kKnobCount - 1);
    refresh();
}

void PavMixer::setSliderData(int slider)
{
    m_sliderIndex = qBound(0, slider, kSliderCount - 1);
    refresh();
}

void PavMixer::setTrackButtonData(int track, int row)
{
    m_trackIndex = qBound(0, track, kTrackCount - 1);
    m_trackRow = qBound(0, row, kTrackRows - 1);
    refresh();
}

void PavMixer::setGlobButtonData(int button)
{
    m_globeIndex = qBound(0, button, kGlobeCount - 1);
    refresh();
}

// Knob types: 0 CC, 1 Aftertouch, 2 Note, 3 CW. The CC row stays in place; a type
// without a controller only locks it.
void PavMixer::knobTypeChange()
{
    relabelKnob({ui.lbl_knob4, ui.sp_knob4, ui.lbl_knobCC, ui.lbl_knob5, ui.lbl_knob6},
                typeList(kKnobKinds, UnusedRows::Disabled), ui.cb_knob1->currentIndex(), ui.sp_knob4->value(),
                kContext);
}

// Slider types: 0 CC, 1 Aftertouch, 2 DAW.
void PavMixer::sliderTypeChange()
{
    // Only type 0 uses the CC number; other types lock the spin box and hide its label.
    const bool controller = ui.cb_slider1->currentIndex() == 0;
    ui.sp_slider4->setEnabled(controller);
    ui.lbl_sliderCC->setVisible(controller);
    if (controller)
        KOVA::setCcStr(ui.lbl_sliderCC, static_cast<unsigned char>(ui.sp_slider4->value()));
}

// Modes: 0 CC Single, 1 CC Toggle, 2 CC Push, 3 Program, 4 Custom, 5 Note. Custom shows
// the message box over the data rows (their Value spin boxes stay, locked, beneath it).
void PavMixer::trackButtonTypeChange()
{
    relabelGroup({ui.lbl_track2, ui.cb_track2, {ui.lbl_track3, ui.lbl_track4, ui.lbl_track5},
                  {ui.sp_track3, ui.sp_track4, ui.sp_track5}, ui.lbl_trackCC, ui.lbl_trackSys, ui.txt_trackSys},
                 typeList(kButtonKinds, UnusedRows::Disabled, kButtonWithoutMode), ui.cb_track1->currentIndex(),
                 ui.sp_track3->value(), kContext);
}

void PavMixer::globeButtonTypeChange()
{
    relabelGroup({ui.lbl_globe2, ui.cb_globe2, {ui.lbl_globe3, ui.lbl_globe4, ui.lbl_globe5},
                  {ui.sp_globe3, ui.sp_globe4, ui.sp_globe5}, ui.lbl_globeCC, ui.lbl_globeSys, ui.txt_globeSys},
                 typeList(kButtonKinds, UnusedRows::Disabled, kButtonWithoutMode), ui.cb_globe1->currentIndex(),
                 ui.sp_globe3->value(), kContext);
}

QString PavMixer::midiCodeToQString(t_sys message)
{
    return MidiCodeText::recordToText(message);
}

void PavMixer::qStringToMidiCode(QString text, t_sys* out)
{
    MidiCodeText::textToRecord(text, out);
}

void PavMixer::InsertText(QString text, QColor colour)
{
    // Merged into the current format before appending, so the new line takes this colour and size.
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontPointSize(8);
    ui.txtEdit_midiCodeView->mergeCurrentCharFormat(format);
    ui.txtEdit_midiCodeView->appendPlainText(text);
}

// ---------------------------------------------------------------------------
// Edits and commands

void PavMixer::comBoxChange(int) { editField(sender()); }
void PavMixer::spinBoxChange(int) { editField(sender()); }
void PavMixer::txtChange() { editField(sender()); }

void PavMixer::btnClick()
{
    // A sender that matches none of the buttons does nothing.
    const QObject* s = sender();
    if (s == ui.btn_clearMidiCode)
        ui.txtEdit_midiCodeView->clear();
    else if (s == ui.btn_savePreset)
        Save_0(FLASH_USER);
    else if (s == ui.m_btnExportConfig)
        exportConfig();
    else if (s == ui.m_btnImportConfig)
        importConfig();
    else if (s == ui.m_btn_reseetfactory)
        resetFactory();
}

// The preset in use as a ".pav" file: its 3,141 bytes as they are.
void PavMixer::exportConfig()
{
    // The preset records are packed, so the preset in use is written byte for byte; preset 1
    // starts 3141 bytes into m_usr.
    ExportConfig(kFilter, reinterpret_cast<char*>(&m_usr[m_preset]), kPresetSize);
}

// A file of exactly one preset replaces the preset in use, in the mirror and the device;
// then the device is read back, so the editors show what it holds.
void PavMixer::importConfig()
{
    // The destination is the start of the preset in use, 0 or 3141 in the area; the lambda reads
    // the device back after the import.
    importIntoMirror(kFilter, m_presetArea, presetAddress(m_preset, 0), kPresetSize, [this] { loadData(); });
}

// bin/PVX.bin: both presets; the preset byte stays as it is. Written whole or not (a write
// may end after some chunks), the device is read again and the editors show what it holds.
void PavMixer::resetFactory()
{
    // A buffer for both presets; restoreFactory fills it from the named image.
    std::vector<unsigned char> image(kPresetsSize);
    restoreFactory(
        "PVX", image.data(), kPresetsSize,
        [this, &image] {
            // The mirror is overwritten before the write, then the whole area is written from
            // address 0.
            std::memcpy(m_usr, image.data(), kPresetsSize);
            const bool written = writeMirror(m_presetArea, 0, kPresetsSize);
            // The device is read back whether or not the write succeeded; the lambda returns the
            // result of the write.
            loadData();
            return written;
        },
        tr("Continue to Config to factory setting ?"),
        tr("The configuration has been restored to factory Settings but has not been persisted. "
           "Click Save  to persist"));
}
