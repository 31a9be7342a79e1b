// SwitchButton, MaskWidget, the device tile ImageTextWidget and the room for translated texts.
#include "ImageTextWidget.h"
#include "MaskWidget.h"
#include "StyleSheet.h"
#include "SwitchButton.h"
#include "TextFit.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Pictures of the widgets for a human to look at, when CORVANE_ARTIFACT_DIR is set.
void keepPicture(QWidget* w, const QString& name)
{
    // An unset variable reads as an empty string, so by default no pictures are written.
    const QString dir = qEnvironmentVariable("CORVANE_ARTIFACT_DIR");
    if (dir.isEmpty())
        return;
    // The results of mkpath and save are ignored, so a picture that cannot be written never fails
    // a test.
    QDir().mkpath(dir);
    w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Counts paint events reaching the widget it watches, without consuming them.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // The base filter returns false, so every paint still reaches the widget after being
        // counted.
        return QObject::eventFilter(o, e);
    }
};

// Grabs the whole widget on every call; x and y are in the widget's own coordinates.
QColor pixel(QWidget* w, int x, int y)
{
    return w->grab().toImage().pixelColor(x, y);
}

} // namespace

class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void switchClicksToggleAndEmit();
    void switchIgnoresOtherButtons();
    void switchFlipsOnReleaseOnly();
    void switchSetToggleIsSilent();
    void switchRepaintsOnlyOnChange();
    void switchDrawing_data();
    void switchDrawing();
    void switchDisabledCannotBeFlipped();

    void maskStartsHiddenAndCoversParent();
    void maskTextIsLargeWhiteAndUnclipped();
    void maskAddMaskToLaysOutAgain();
    void maskRemove();

    void tileShowsNameAndPicture();
    void tileWithoutPicture();
    void tileHoverShowsCover();
    void tileConnectEmitsOncePerClick();
    void tileRescalesPictureOnResize();

    void rowMakesRoomForTexts_data();
    void rowMakesRoomForTexts();
    void roomEndsBeforeTheNextWidget_data();
    void roomEndsBeforeTheNextWidget();
    void nameIsShortenedWithWholeNameAsTip();
};

// --- SwitchButton ---------------------------------------------------------------------------

void TestWidgets::switchClicksToggleAndEmit()
{
    SwitchButton sw;
    sw.resize(60, 20);
    // The spy is attached before the first click, so it records both toggles in order.
    QSignalSpy spy(&sw, &SwitchButton::toggled);
    QVERIFY(!sw.isToggled());
    QTest::mouseClick(&sw, Qt::LeftButton);
    QTest::mouseClick(&sw, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    // toggled carries the new state: true after the first click, false after the second, leaving
    // the switch off again.
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QVERIFY(!sw.isToggled());
    QCOMPARE(sw.cursor().shape(), Qt::PointingHandCursor);
}

void TestWidgets::switchIgnoresOtherButtons()
{
    SwitchButton sw;
    sw.resize(60, 20);
    QSignalSpy spy(&sw, &SwitchButton::toggled);
    // Only the left button flips the switch; right and middle clicks leave both state and signal
    // untouched.
    QTest::mouseClick(&sw, Qt::RightButton);
    QTest::mouseClick(&sw, Qt::MiddleButton);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!sw.isToggled());
}

void TestWidgets::switchFlipsOnReleaseOnly()
{
    SwitchButton sw;
    sw.resize(60, 20);
    QSignalSpy spy(&sw, &SwitchButton::toggled);
    // A press alone changes nothing; the flip and the signal both come on release.
    QTest::mousePress(&sw, Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!sw.isToggled());
    QTest::mouseRelease(&sw, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QVERIFY(sw.isToggled());
}

void TestWidgets::switchSetToggleIsSilent()
{
    SwitchButton sw;
    QSignalSpy spy(&sw, &SwitchButton::toggled);
    // setToggle never emits, whether it sets the same state again or changes it.
    sw.setToggle(true);
    QVERIFY(sw.isToggled());
    sw.setToggle(true);
    sw.setToggle(false);
    QVERIFY(!sw.isToggled());
    QCOMPARE(spy.count(), 0);

    // reachable as a slot by signature, as the forms and dialogs connect it
    QVERIFY(QMetaObject::invokeMethod(&sw, "setToggle", Q_ARG(bool, true)));
    QVERIFY(sw.isToggled());
    QCOMPARE(spy.count(), 0);
    const QMetaObject* mo = sw.metaObject();
    // methodOffset is the index of the first method SwitchButton declares itself, so these two
    // checks fix toggled as its first method and setToggle as its second; reordering them in the
    // class breaks this test.
    QCOMPARE(mo->method(mo->methodOffset()).methodSignature(), QByteArray("toggled(bool)"));
    QCOMPARE(mo->method(mo->methodOffset() + 1).methodSignature(), QByteArray("setToggle(bool)"));
}

void TestWidgets::switchRepaintsOnlyOnChange()
{
    SwitchButton sw;
    sw.resize(60, 20);
    sw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sw));
    PaintCounter counter;
    sw.installEventFilter(&counter);
    // Flushes the paints caused by showing before the count is reset, so only paints caused by
    // setToggle are counted.
    QCoreApplication::processEvents();
    counter.paints = 0;
    // Setting the state the switch already has must not schedule a repaint.
    sw.setToggle(false);  // already off
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    sw.setToggle(true);
    // QTRY_VERIFY keeps running the event loop until the queued paint arrives or its timeout runs
    // out.
    QTRY_VERIFY(counter.paints > 0);
}

void TestWidgets::switchDrawing_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QColor>("track");
    QTest::addColumn<int>("knobCentreX");
    QTest::addColumn<int>("trackSampleX");
    // On a 60 x 20 switch, y 10 is the middle row; off puts the knob centre at x 10 with track at
    // x 50, and on swaps the two sides.
    QTest::newRow("off") << false << QColor(200, 200, 200) << 10 << 50;
    QTest::newRow("on") << true << QColor(255, 170, 0) << 50 << 10;
}

void TestWidgets::switchDrawing()
{
    QFETCH(bool, on);
    QFETCH(QColor, track);
    QFETCH(int, knobCentreX);
    QFETCH(int, trackSampleX);
    SwitchButton sw;
    sw.resize(60, 20);
    sw.setToggle(on);
    const QImage img = sw.grab().toImage();
    QCOMPARE(img.pixelColor(knobCentreX, 10), QColor(Qt::white));
    QCOMPARE(img.pixelColor(trackSampleX, 10), track);
    // knob of 16 x 16 with its left edge at x = 2 (off) or 42 (on), track colour beside it
    const int knobLeft = on ? 42 : 2;
    QCOMPARE(img.pixelColor(knobLeft + 3, 10), QColor(Qt::white));
    QCOMPARE(img.pixelColor(knobLeft + 12, 10), QColor(Qt::white));
    QCOMPARE(img.pixelColor(on ? 40 : 20, 10), track);
    // rounded ends: the corner pixel is not track
    QVERIFY(img.pixelColor(0, 0) != track);
    keepPicture(&sw, on ? QStringLiteral("switch-on") : QStringLiteral("switch-off"));
}

void TestWidgets::switchDisabledCannotBeFlipped()
{
    SwitchButton sw;
    sw.resize(60, 20);
    // A disabled switch must neither flip nor emit when clicked.
    sw.setEnabled(false);
    QSignalSpy spy(&sw, &SwitchButton::toggled);
    QTest::mouseClick(&sw, Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!sw.isToggled());
}

// --- MaskWidget -----------------------------------------------------------------------------

void TestWidgets::maskStartsHiddenAndCoversParent()
{
    QDialog dialog;
    dialog.resize(640, 480);
    // One button is created before the mask and one after, so the mask has to rise above both,
    // including the later sibling.
    auto* other = new QPushButton(QStringLiteral("underneath"), &dialog);
    other->setGeometry(10, 10, 100, 30);
    // The 44 becomes the pixel size of the mask's label font, as maskTextIsLargeWhiteAndUnclipped
    // checks.
    auto* mask = new MaskWidget(&dialog, 44, QStringLiteral("Wait for the device to reconnect!"));
    auto* later = new QPushButton(QStringLiteral("created later"), &dialog);
    later->setGeometry(300, 200, 100, 30);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(mask->isHidden());
    // The sample point lies clear of both buttons, so it shows the dialog's own background before
    // the mask covers it.
    const QColor under = pixel(&dialog, 600, 20);

    mask->addMask();
    QVERIFY(mask->isVisible());
    QCOMPARE(mask->geometry(), QRect(0, 0, 640, 480));
    // raised above the siblings created after it
    QCOMPARE(dialog.children().last(), static_cast<QObject*>(mask));
    // The point lies inside the later button (x 300 to 399, y 200 to 229); childAt returns the
    // topmost widget there, which must be the mask or its label.
    QWidget* top = dialog.childAt(350, 215);
    QVERIFY(top == mask || top == mask->label());

    // rgba(10, 10, 10, 210) over what lay there before
    const int expected = qRound(10 * 210 / 255.0 + under.red() * (255 - 210) / 255.0);
    const QColor shade = pixel(&dialog, 600, 20);
    QVERIFY2(qAbs(shade.red() - expected) <= 3, qPrintable(shade.name()));
    keepPicture(&dialog, QStringLiteral("mask"));
}

void TestWidgets::maskTextIsLargeWhiteAndUnclipped()
{
    QDialog dialog;
    dialog.resize(1236, 722);
    const QString text = QStringLiteral("Wait for the device to reconnect!");
    auto* mask = new MaskWidget(&dialog, 44, text);
    // laid out before the dialog is first shown (a device gone while its dialog is built)
    mask->addMask();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QLabel* label = mask->label();
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().pixelSize(), 44);
    QVERIFY(label->font().bold());
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    const QFontMetrics fm(label->font());
    // The label must be at least as wide as the whole text at its own font, so no part of the text
    // is clipped.
    QVERIFY2(label->width() >= fm.horizontalAdvance(text),
             qPrintable(QStringLiteral("label %1 px for %2 px of text").arg(label->width())
                            .arg(fm.horizontalAdvance(text))));
    QVERIFY(label->height() >= fm.height());
    // centred in the mask
    QVERIFY(qAbs(label->geometry().center().x() - mask->width() / 2) <= 1);
    QVERIFY(qAbs(label->geometry().center().y() - mask->height() / 2) <= 1);

    // white glyphs somewhere on the text line
    const QImage img = dialog.grab().toImage();
    // Counts near-white pixels along the label's middle row; more than 20 means white glyphs were
    // drawn over the dark mask.
    int white = 0;
    for (int x = label->x(); x < label->x() + label->width(); ++x)
        if (img.pixelColor(x, label->geometry().center().y()).lightness() > 230)
            ++white;
    QVERIFY(white > 20);
    keepPicture(&dialog, QStringLiteral("mask-dialog"));
}

void TestWidgets::maskAddMaskToLaysOutAgain()
{
    QDialog dialog;
    dialog.resize(400, 300);
    auto* mask = new MaskWidget(&dialog, 20, QStringLiteral("away"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    mask->addMask();
    dialog.resize(500, 350);
    QCoreApplication::processEvents();
    // addMask takes the parent's size only when called, so the mask does not follow the later
    // resize to 500 x 350.
    QCOMPARE(mask->size(), QSize(400, 300));  // taken once per call
    // addMaskTo takes the given widget's size afresh, so the mask now covers the full 500 x 350.
    mask->addMaskTo(&dialog);
    QVERIFY(mask->isVisible());
    QCOMPARE(mask->geometry(), QRect(0, 0, 500, 350));
}

void TestWidgets::maskRemove()
{
    QDialog dialog;
    dialog.resize(400, 300);
    auto* mask = new MaskWidget(&dialog, 20, QStringLiteral("away"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Calling removeMask on a mask that is already hidden does nothing harmful, and add and remove
    // can alternate any number of times.
    mask->removeMask();
    QVERIFY(mask->isHidden());
    mask->addMask();
    QVERIFY(mask->isVisible());
    mask->removeMask();
    QVERIFY(mask->isHidden());
}

// --- ImageTextWidget ------------------------------------------------------------------------

namespace {

// The tile is a child of window, so it is destroyed with the fixture; the window keeps 20 px of
// margin on every side.
struct TileFixture {
    QDialog window;
    ImageTextWidget* tile;
    explicit TileFixture(const QString& picture, const QString& name, QSize size = QSize(300, 260))
    {
        // The main window's sheet is set on the tile's window, so the tile gets styled by the same
        // rules as in the program.
        window.setStyleSheet(Theme::styleSheet(Theme::Sheet::MainWindow));
        window.resize(size.width() + 40, size.height() + 40);
        tile = new ImageTextWidget(picture, name, &window);
        tile->setGeometry(20, 20, size.width(), size.height());
        window.show();
    }
    // These rely on the tile creating its picture label before its name label; value returns null
    // when a label is missing.
    QLabel* imageLabel() const { return labels().value(0); }
    QLabel* textLabel() const { return labels().value(1); }
    // Only direct children are listed, so labels on the hover cover or deeper are not counted.
    QList<QLabel*> labels() const { return tile->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly); }
    // findChild searches all descendants, so it also finds the button that sits on the cover.
    QPushButton* button() const { return tile->findChild<QPushButton*>(); }
};

} // namespace

void TestWidgets::tileShowsNameAndPicture()
{
    TileFixture f(QStringLiteral(":/Resources/Pic/Keo25II.png"), QStringLiteral("KEO25II"));
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QCOMPARE(f.labels().size(), 2);
    QCOMPARE(f.textLabel()->text(), QStringLiteral("KEO25II"));
    QCOMPARE(f.textLabel()->alignment(), Qt::AlignCenter);
    // readable on the white card under the main window sheet (which makes labels #c0c0c0)
    QVERIFY(f.textLabel()->palette().color(QPalette::WindowText).lightness() < 80);
    QCOMPARE(f.textLabel()->font().pixelSize(), 24);
    QVERIFY(f.tile->hasMouseTracking());
    const QPixmap pm = f.imageLabel()->pixmap(Qt::ReturnByValue);
    QVERIFY(!pm.isNull());
    QCOMPARE(f.button()->text(), QStringLiteral("Connect"));
    QVERIFY(f.button()->isHidden());
    QCOMPARE(f.button()->size(), QSize(150, 50));
    QCOMPARE(f.button()->cursor().shape(), Qt::PointingHandCursor);
    keepPicture(&f.window, QStringLiteral("tile"));
}

void TestWidgets::tileWithoutPicture()
{
    // the table's row 0 names a picture that the program does not carry
    TileFixture f(QStringLiteral(":/Resources/Pic/KEO25.png"), QStringLiteral("TALVIK"));
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QVERIFY(f.imageLabel()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(f.textLabel()->text(), QStringLiteral("TALVIK"));
}

void TestWidgets::tileHoverShowsCover()
{
    TileFixture f(QStringLiteral(":/Resources/Pic/PavPad.png"), QStringLiteral("Pav-Pad"));
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QColor before = pixel(f.tile, 5, 5);

    // Sending Enter directly shows the cover without depending on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.tile, &enter);
    QVERIFY(f.button()->isVisible());
    // The button's parent is the cover, a separate widget from the tile and sized to the whole
    // tile.
    QWidget* cover = f.button()->parentWidget();
    QVERIFY(cover != f.tile && cover->isVisible());
    QCOMPARE(cover->size(), f.tile->size());
    // the button sits in the middle of the cover
    QVERIFY((f.button()->geometry().center() - cover->rect().center()).manhattanLength() <= 2);
    const QColor covered = pixel(f.tile, 5, 5);
    // Over the cover, the same corner pixel must be more than 100 lightness darker than before.
    QVERIFY2(covered.lightness() < before.lightness() - 100,
             qPrintable(before.name() + QStringLiteral(" -> ") + covered.name()));
    keepPicture(&f.window, QStringLiteral("tile-hover"));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f.tile, &leave);
    QVERIFY(f.button()->isHidden());
    QVERIFY(cover->isHidden());
    // After Leave, the tile looks exactly as it did before the hover.
    QCOMPARE(pixel(f.tile, 5, 5), before);
}

void TestWidgets::tileConnectEmitsOncePerClick()
{
    TileFixture f(QStringLiteral(":/Resources/Pic/PavMixer.png"), QStringLiteral("PAV-MIXER"));
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QSignalSpy spy(f.tile, &ImageTextWidget::connectClick);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.tile, &enter);
    // The button only receives clicks while visible, so Enter comes first; each click must emit
    // connectClick exactly once.
    QTest::mouseClick(f.button(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(f.button(), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
}

void TestWidgets::tileRescalesPictureOnResize()
{
    TileFixture f(QStringLiteral(":/Resources/Pic/Keo25.png"), QStringLiteral("KEO25"), QSize(400, 320));
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QSize pictureSize(962, 553);
    for (const QSize tileSize : {QSize(400, 320), QSize(220, 200), QSize(520, 260)}) {
        f.tile->resize(tileSize);
        QCoreApplication::processEvents();
        // The room is the picture label less 10 px in each direction.
        const QSize room = f.imageLabel()->size() - QSize(10, 10);
        const QSize pm = f.imageLabel()->pixmap(Qt::ReturnByValue).size();
        // KeepAspectRatio fits the whole picture into the room: for a 300 x 200 room, 962 x 553
        // becomes 300 x 172, since the height bound would need 347 px of width.
        const QSize expected = pictureSize.scaled(room, Qt::KeepAspectRatio);
        QCOMPARE(pm, expected);
        // picture row 3 : name row 1
        QVERIFY(f.imageLabel()->height() > 2 * f.textLabel()->height());
    }
}

// --- Text fitting ------------------------------------------------------------------------

Q_DECLARE_METATYPE(RowOverflow)

void TestWidgets::rowMakesRoomForTexts_data()
{
    QTest::addColumn<RowOverflow>("overflow");
    QTest::addColumn<QStringList>("texts");   // a button each, 60 px wide, 20 px apart from x 10
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("moves");          // anything leaves the place the form gave it

    const QString longText = QStringLiteral("A caption far longer than its button");
    // Buttons sit at x 10, 90 and 170, each 60 px wide, so three of them end at x 230; short
    // captions fit and nothing moves.
    QTest::newRow("fits: nothing moves") << RowOverflow::Squeeze << QStringList{"A", "B", "C"} << 300 << false;
    QTest::newRow("grows and pushes") << RowOverflow::Squeeze << QStringList{longText, "B", "C"} << 1000 << true;
    // With two long captions the row must still end by x 560; the checks allow it to do so by
    // closing gaps below 20 px.
    QTest::newRow("squeezed into the end") << RowOverflow::Squeeze << QStringList{longText, "B", longText} << 560 << true;
    // Under Cut, the one button may stop at x 150 with its caption still too wide, so the
    // text-width check is skipped for it.
    QTest::newRow("cut at the end") << RowOverflow::Cut << QStringList{longText} << 150 << true;
    QTest::newRow("parent grows") << RowOverflow::GrowParent << QStringList{"A", longText, "C"} << 300 << true;
}

// Every text is whole (or, cut, the row stops at the end), nothing overlaps, the gaps do
// not open, and the row ends before `right` or its parent grew by what it passes.
void TestWidgets::rowMakesRoomForTexts()
{
    QFETCH(RowOverflow, overflow);
    QFETCH(QStringList, texts);
    QFETCH(int, right);
    QFETCH(bool, moves);

    QWidget parent;
    // The parent is 10 px wider than right, which is where the GrowParent expectation gets its
    // extra 10.
    parent.resize(right + 10, 60);
    QFont font;
    font.setPixelSize(14);
    QList<QWidget*> row;
    QList<QRect> form;
    for (int i = 0; i < texts.size(); ++i) {
        auto* b = new QPushButton(texts[i], &parent);
        b->setFont(font);
        b->setGeometry(10 + 80 * i, 10, 60, 30);
        row << b;
        form << b->geometry();
    }
    // fitRow moves and widens the buttons in place; the checks below compare against the geometry
    // the form gave.
    fitRow(row, right, overflow);

    QList<QRect> now;
    for (QWidget* w : row)
        now << w->geometry();
    QCOMPARE(now != form, moves);
    for (int i = 0; i < row.size(); ++i) {
        // The vertical position never changes, and no button becomes narrower than the form made
        // it.
        QCOMPARE(now[i].y(), form[i].y());
        QVERIFY(now[i].width() >= form[i].width());
        if (overflow != RowOverflow::Cut)
            QVERIFY2(now[i].width() >= textWidth(row[i]), qPrintable(texts[i]));
        if (i > 0) {
            // QRect::right is inclusive, so the gap between neighbours is left minus right minus
            // 1, which must stay between 1 and 20.
            QVERIFY(now[i].left() > now[i - 1].right());
            QVERIFY(now[i].left() - now[i - 1].right() - 1 <= 20);
        }
    }
    // One past the last button's inclusive right edge, so this is the first free pixel of the row.
    const int end = now.last().right() + 1;
    if (overflow == RowOverflow::GrowParent)
        QCOMPARE(parent.width(), qMax(right, end) + 10);
    else
        QVERIFY2(end <= right, qPrintable(QString::number(end)));
}

void TestWidgets::roomEndsBeforeTheNextWidget_data()
{
    QTest::addColumn<QList<QRect>>("others");   // siblings of the widget at (100, 50) 60 x 20
    QTest::addColumn<int>("right");

    // Alone in a 400 px parent, the room ends at 396, 4 px short of the edge.
    QTest::newRow("alone: the parent's edge") << QList<QRect>{} << 396;
    // Both others overlap rows 50 to 69; the one at x 200 is nearer, so the room ends at 196, 4 px
    // before it. The one touching at x 159 gives 155 the same way.
    QTest::newRow("the nearest on the row") << QList<QRect>{{300, 55, 40, 10}, {200, 40, 40, 40}} << 196;
    QTest::newRow("one touching its right end") << QList<QRect>{{159, 50, 40, 20}} << 155;
    // Something ending left of x 100, or lying wholly above or below rows 50 to 69, does not limit
    // the room.
    QTest::newRow("left of it, above, below: not in the way")
        << QList<QRect>{{0, 50, 90, 20}, {200, 10, 40, 20}, {200, 80, 40, 20}} << 396;
}

void TestWidgets::roomEndsBeforeTheNextWidget()
{
    QFETCH(QList<QRect>, others);
    QFETCH(int, right);

    QWidget parent;
    parent.resize(400, 120);
    auto* widget = new QLabel(QStringLiteral("x"), &parent);
    widget->setGeometry(100, 50, 60, 20);
    for (const QRect& r : others)
        (new QWidget(&parent))->setGeometry(r);
    // A window is never in the way.
    auto* window = new QWidget(&parent, Qt::Window);
    window->setGeometry(180, 50, 20, 20);
    QCOMPARE(roomRight(widget), right);

    QLabel orphan;
    orphan.setGeometry(10, 10, 50, 20);
    // A widget without a parent gets no room beyond its own exclusive right edge, 10 plus 50.
    QCOMPARE(roomRight(&orphan), 60);
}

void TestWidgets::nameIsShortenedWithWholeNameAsTip()
{
    QWidget parent;
    auto* label = new QLabel(&parent);
    label->resize(60, 20);
    const QString name = QStringLiteral("Sound Controller 10 (Undefined)");
    // At 60 px the name cannot fit, so it is shortened to end in U+2026 and fit the label, and the
    // tooltip carries the whole name.
    showName(label, name);
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    QCOMPARE(label->toolTip(), name);
    label->resize(400, 20);
    // At 400 px the whole name fits and is shown unshortened.
    showName(label, name);
    QCOMPARE(label->text(), name);
    // An empty name clears both the text and the tooltip.
    showName(label, QString());
    QCOMPARE(label->text(), QString());
    QCOMPARE(label->toolTip(), QString());
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
