// The mixer form set up on a bare dialog: widget inventory and creation order, geometry,
// item lists, defaults before the dialog's own set-up, stacking where widgets overlap,
// the window sheet and the translation context.
#include "ui_PavMixer.h"

#include "StyleSheet.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

namespace {

// Answers every lookup in one context with the source text behind a marker.
class MarkingTranslator : public QTranslator
{
public:
    // Reports itself as non-empty even though no catalogue is loaded, so that it counts as a real
    // translator while installed.
    bool isEmpty() const override { return false; }
    // Only the "PavMixer" context is marked; any other context gets a null string, so Qt falls
    // back to the source text. For example, "Clear" becomes "#Clear".
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) != QLatin1String("PavMixer"))
            return QString();
        return QStringLiteral("#") + QString::fromUtf8(source);
    }
};

// Strips every whitespace character, so two sheets compare equal regardless of indentation or line
// breaks. Spaces inside values vanish too: "3px solid" becomes "3pxsolid".
QString squeezed(QString sheet)
{
    sheet.remove(QRegularExpression("\\s"));
    return sheet;
}

// Named widgets in creation order (children follow their parent).
QStringList created(QWidget* root)
{
    // Walks depth first in children() order, which is creation order. Unnamed widgets and
    // "qt_"-prefixed widgets are skipped. The inner widgets of combo boxes, spin boxes and text
    // edits are not listed.
    QStringList out;
    for (QObject* o : root->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            continue;
        out << w->objectName();
        if (!qobject_cast<QComboBox*>(w) && !qobject_cast<QSpinBox*>(w) && !qobject_cast<QTextEdit*>(w)
            && !qobject_cast<QPlainTextEdit*>(w))
            out << created(w);
    }
    return out;
}

} // namespace

class TestPavMixerForm : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each test gets a fresh dialog. Resetting the pointer
    // deletes the previous dialog, and setupUi rebinds every pointer held in m_ui to the new one.
    void init()
    {
        m_dialog.reset(new QDialog());
        m_ui.setupUi(m_dialog.get());
    }

    void inventoryAndOrder()
    {
        // The order matters because created() follows children(): each group box is followed
        // directly by the widgets created inside it, before the next top-level sibling.
        const QStringList expected{
            "label_87", "btn_clearMidiCode", "txtEdit_midiCodeView", "btn_savePreset", "cb_preset", "m_body",
            "widget_knob", "widget_center", "widget_bottom", "g_knob", "lbl_knob3", "lbl_knob2", "cb_knob3",
            "sp_knob5", "lbl_knob6", "lbl_knob5", "cb_knob2", "sp_knob6", "lbl_knob4", "cb_knob1", "label_18",
            "sp_knob4", "lbl_knobCC", "g_Slider", "sp_slider4", "cb_slider3", "lbl_slider3", "sp_slider5",
            "sp_slider6", "label_19", "cb_slider1", "lbl_slider5", "lbl_slider4", "lbl_sliderCC", "lbl_slider6",
            "g_trackButton", "lbl", "cb_track1", "lbl_trackSys", "cb_track2", "lbl_track2", "sp_track5", "lbl_track3",
            "lbl_track4", "lbl_track5", "sp_track4", "sp_track3", "lbl_trackCC", "txt_trackSys", "label_22",
            "cb_TrackLedMode", "g_globeButton", "label_74", "cb_globe1", "lbl_globeSys", "cb_globe2", "lbl_globe2",
            "sp_globe5", "lbl_globe3", "lbl_globe4", "lbl_globe5", "sp_globe4", "sp_globe3", "lbl_globeCC",
            "txt_globeSys", "label_23", "cb_GlobLedMode", "m_btnExportConfig", "m_btnImportConfig",
            "m_btn_reseetfactory"};
        QCOMPARE(created(m_dialog.get()), expected);
        QCOMPARE(m_dialog->objectName(), QString("PavMixer"));
        // The size is checked without showing the dialog, so this is the size set during setupUi.
        QCOMPARE(m_dialog->size(), QSize(1400, 816));
        QCOMPARE(m_dialog->windowTitle(), QString("PavMixer"));
        // The LED editors are spin boxes despite their names.
        QVERIFY(qobject_cast<QSpinBox*>(m_ui.cb_TrackLedMode) && qobject_cast<QSpinBox*>(m_ui.cb_GlobLedMode));
    }

    void geometryAndTexts()
    {
        // Each rectangle is relative to the widget's own parent; for example, lbl_knobCC's (130,
        // 160) is measured inside its group box, not inside the dialog.
        QCOMPARE(m_ui.m_body->geometry(), QRect(10, 10, 956, 468));
        QCOMPARE(m_ui.widget_knob->geometry(), QRect(18, 35, 861, 80));
        QCOMPARE(m_ui.widget_center->geometry(), QRect(23, 127, 901, 251));
        QCOMPARE(m_ui.widget_bottom->geometry(), QRect(56, 384, 841, 41));
        QCOMPARE(m_ui.txtEdit_midiCodeView->geometry(), QRect(990, 47, 401, 421));
        QCOMPARE(m_ui.g_globeButton->geometry(), QRect(880, 480, 281, 321));
        QCOMPARE(m_ui.lbl_knobCC->geometry(), QRect(130, 160, 121, 30));
        QCOMPARE(m_ui.txt_trackSys->geometry(), QRect(10, 120, 261, 111));
        QCOMPARE(m_ui.m_btn_reseetfactory->geometry(), QRect(1180, 660, 211, 31));
        // The doubled space in "Export  config" is part of the expected text and is compared
        // exactly.
        QCOMPARE(m_ui.m_btnExportConfig->text(), QString("Export  config"));
        QCOMPARE(m_ui.g_trackButton->title(), QString("Track Button[1][1]"));
        QCOMPARE(m_ui.lbl_globeCC->text(), QString("Undefine"));
        QCOMPARE(m_ui.g_knob->font().family(), QString("Roboto"));
        QVERIFY(m_ui.g_Slider->font().bold());
        QCOMPARE(m_ui.btn_savePreset->cursor().shape(), Qt::PointingHandCursor);
    }

    // Before the dialog's own set-up: full lists at item 0, spin boxes 0..99, all live.
    void defaults()
    {
        // Each combo's items are compared in order, and the selection must still be the first
        // item.
        const QList<QPair<QComboBox*, QStringList>> lists{
            {m_ui.cb_preset, {"DAW Mode", "CC Mode"}},
            {m_ui.cb_knob1, {"CC", "Aftertouch", "Note", "CW"}},
            {m_ui.cb_knob2, {"Lowest", "Low", "Normal", "Fast", "Fastest"}},
            {m_ui.cb_slider1, {"CC", "Aftertouch", "DAW"}},
            {m_ui.cb_track1, {"CC Single", "CC Toggle", "CC Push", "Program", "Custom", "Note"}},
            {m_ui.cb_globe1, {"CC Single", "CC Toggle", "CC Push", "Program", "Custom", "Note"}},
        };
        for (const auto& l : lists) {
            QStringList items;
            for (int i = 0; i < l.first->count(); ++i)
                items << l.first->itemText(i);
            QCOMPARE(items, l.second);
            QCOMPARE(l.first->currentIndex(), 0);
        }
        // The channel combos hold sixteen entries, so the last one, at index 15, reads "Channel
        // 16".
        for (QComboBox* cb : {m_ui.cb_knob3, m_ui.cb_slider3, m_ui.cb_track2, m_ui.cb_globe2}) {
            QCOMPARE(cb->count(), 16);
            QCOMPARE(cb->itemText(15), QString("Channel 16"));
        }
        // findChildren searches recursively, so every spin box in the form is checked, including
        // the two LED-mode editors.
        for (QSpinBox* sb : m_dialog->findChildren<QSpinBox*>()) {
            QCOMPARE(sb->minimum(), 0);
            QCOMPARE(sb->maximum(), 99);
            QCOMPARE(sb->value(), 0);
        }
        // isHidden is used rather than isVisible because the dialog is never shown, so isVisible
        // would be false for every widget.
        for (const QString& name : created(m_dialog.get())) {
            auto* w = m_dialog->findChild<QWidget*>(name);
            QVERIFY2(!w->isHidden() && w->isEnabled(), qPrintable(name));
        }
    }

    // Where widgets overlap, the later sibling is on top.
    void stacking()
    {
        // Each pair lists the widget expected on top first and the widget underneath second.
        const QList<QPair<QWidget*, QWidget*>> over{
            {m_ui.lbl_knobCC, m_ui.sp_knob4},     {m_ui.lbl_sliderCC, m_ui.sp_slider4},
            {m_ui.lbl_trackCC, m_ui.sp_track3},   {m_ui.cb_track2, m_ui.lbl_trackSys},
            {m_ui.cb_globe2, m_ui.lbl_globeSys},  {m_ui.txt_trackSys, m_ui.sp_track5},
            {m_ui.txt_globeSys, m_ui.sp_globe4},
        };
        for (const auto& p : over) {
            // The ordering check only means something for siblings that really overlap, so both
            // conditions are asserted first.
            QCOMPARE(p.first->parentWidget(), p.second->parentWidget());
            QVERIFY(p.first->geometry().intersects(p.second->geometry()));
            const QObjectList siblings = p.first->parentWidget()->children();
            // A later index in children() means the widget is painted after its sibling and
            // therefore appears above it.
            QVERIFY2(siblings.indexOf(p.first) > siblings.indexOf(p.second), qPrintable(p.first->objectName()));
        }
    }

    // The theme with its first rule on "#m_midiCodeView", which no widget here bears: the
    // MIDI view shows the theme's #242424, not black.
    void windowSheet()
    {
        // The dialog's sheet must match the theme's Dialog sheet except for whitespace.
        QCOMPARE(squeezed(m_dialog->styleSheet()), squeezed(Theme::styleSheet(Theme::Sheet::Dialog)));
        QVERIFY(m_dialog->styleSheet().trimmed().startsWith("#m_midiCodeView"));
        QVERIFY(m_ui.m_body->styleSheet().contains("border-image: url(:/Resources/Pic/PavMixer.png)"));
        QVERIFY(m_ui.widget_bottom->styleSheet().contains("border:3px solid  rgba(6, 82, 221,100);"));
        QVERIFY(m_ui.widget_knob->styleSheet().contains("border-radius:30px;"));
        // Applies the style sheets before rendering, so the off-screen render shows styled colours
        // without showing the window.
        m_dialog->ensurePolished();
        QImage shot(m_dialog->size(), QImage::Format_RGB32);
        m_dialog->render(&shot);
        const QRect view = m_ui.txtEdit_midiCodeView->geometry();
        QCOMPARE(QColor(shot.pixel(view.center())).name(), QString("#242424"));
        // The picture fills the body.
        const QRect body = m_ui.m_body->geometry();
        // A point 60 by 20 inside the body must not have the view's colour, so the background
        // picture is being drawn there.
        QVERIFY(QColor(shot.pixel(body.left() + 60, body.top() + 20)).name() != QString("#242424"));
    }

    void translationContext()
    {
        // The translator is installed only while setupUi runs; texts set during setup keep their
        // marks after it is removed.
        MarkingTranslator marker;
        QCoreApplication::installTranslator(&marker);
        QDialog dialog;
        // setupUi leaves an existing object name alone, so "Kept" must survive.
        dialog.setObjectName("Kept");
        Ui_PavMixer ui;
        ui.setupUi(&dialog);
        QCoreApplication::removeTranslator(&marker);
        QCOMPARE(dialog.objectName(), QString("Kept"));
        QCOMPARE(ui.btn_clearMidiCode->text(), QString("#Clear"));
        QCOMPARE(ui.m_btn_reseetfactory->text(), QString("#Restore factory Presets"));
        // Item 4 of the track mode combo is "Custom", so the marked text shows that combo items
        // are translated too.
        QCOMPARE(ui.cb_track1->itemText(4), QString("#Custom"));
        QCOMPARE(dialog.windowTitle(), QString("#PavMixer"));
    }

private:
    // Owns the dialog; m_ui's pointers are valid only while this dialog lives.
    std::unique_ptr<QDialog> m_dialog;
    Ui_PavMixer m_ui;
};

QTEST_MAIN(TestPavMixerForm)
#include "tst_pavmixerform.moc"
