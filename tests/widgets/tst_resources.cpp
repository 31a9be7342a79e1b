// The compiled-in pictures and icons: every path the program names is there and loads.
#include <QFile>
#include <QImage>
#include <QtTest>

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void icons_data();
    void icons();
    void rowZeroPictureIsMissing();
};

void TestResources::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");  // empty: any size
    QTest::addColumn<bool>("alpha");
    const QString pic = QStringLiteral(":/Resources/Pic/");
    // the dialogs stretch these over areas whose selector buttons must meet the controls
    QTest::newRow("Keo25") << pic + "Keo25.png" << QSize(962, 553) << true;
    QTest::newRow("Keo25Mini") << pic + "Keo25Mini.png" << QSize(967, 293) << true;
    QTest::newRow("Keo25II") << pic + "Keo25II.png" << QSize(962, 542) << true;
    QTest::newRow("PavPad") << pic + "PavPad.png" << QSize(768, 499) << true;
    QTest::newRow("PavMixer") << pic + "PavMixer.png" << QSize(962, 465) << true;
    QTest::newRow("NIVOPAD PRO") << pic + "NIVOPAD PRO.png" << QSize(768, 499) << true;
    // QSize() is invalid, so for this row and the ones after it any dimensions pass.
    QTest::newRow("pavpad-pocket") << pic + "pavpad-pocket.png" << QSize() << true;
    QTest::newRow("NIVOPADMINI") << pic + "NIVOPADMINI.png" << QSize() << true;
    QTest::newRow("keo37") << pic + "keo37.png" << QSize() << true;
    QTest::newRow("VESPIN") << pic + "VESPIN.png" << QSize() << true;
    QTest::newRow("KEO-37 Elite") << pic + "KEO-37 Elite.png" << QSize() << true;
    QTest::newRow("JOLA-37") << pic + "JOLA-37.png" << QSize() << true;
    QTest::newRow("Wendl") << pic + "Wendl.png" << QSize() << true;
    // The JPEG rows expect no alpha channel, which also skips the corner and middle checks for
    // them.
    QTest::newRow("RO-STAGEFADE8") << pic + "RO-STAGEFADE8.jpg" << QSize() << false;
    QTest::newRow("RO-STAGEPAD16") << pic + "RO-STAGEPAD16.png" << QSize() << true;
    QTest::newRow("RO-STAGEPAD-MINI") << pic + "RO-STAGEPAD-MINI.png" << QSize() << true;
    QTest::newRow("RO-STAGEKEY25") << pic + "RO-STAGEKEY25.jpg" << QSize() << false;
}

void TestResources::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);
    // The ":/" prefix loads from the compiled-in resources; the image is null when the path is
    // missing or cannot be decoded.
    const QImage img(path);
    QVERIFY2(!img.isNull(), qPrintable(path));
    if (size.isValid())
        QCOMPARE(img.size(), size);
    // Checked on every row, so a PNG saved without transparency fails even though it loads.
    QCOMPARE(img.hasAlphaChannel(), alpha);
    if (alpha) {
        // drawn on a transparent ground: the corners are clear, the middle is not
        QCOMPARE(img.pixelColor(0, 0).alpha(), 0);
        // The centre, e.g. (481, 276) for the 962 by 553 Keo25 picture, must be fully opaque.
        QCOMPARE(img.pixelColor(img.width() / 2, img.height() / 2).alpha(), 255);
    }
}

void TestResources::icons_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("window icon") << ":/Resources/Icons/AppIcon.png";
    QTest::newRow("information") << ":/Resources/Icons/hint.png";
    QTest::newRow("success") << ":/Resources/Icons/success.png";
    QTest::newRow("error") << ":/Resources/Icons/error.png";
}

void TestResources::icons()
{
    QFETCH(QString, path);
    const QImage img(path);
    QVERIFY2(!img.isNull(), qPrintable(path));
    // Square and at least 32 pixels on a side: 32 by 32 passes, 32 by 48 does not.
    QVERIFY(img.width() >= 32 && img.width() == img.height());
    QVERIFY(img.hasAlphaChannel());
}

void TestResources::rowZeroPictureIsMissing()
{
    // names match with case: the table's row 0 names a picture that differs only in case
    QVERIFY(QFile::exists(QStringLiteral(":/Resources/Pic/Keo25.png")));
    // The picture exists under the other spelling, so a failure here means the lookup ignored
    // case, not that the file is gone.
    QVERIFY(!QFile::exists(QStringLiteral(":/Resources/Pic/KEO25.png")));
}

// QTEST_MAIN creates the application object before the slots run.
QTEST_MAIN(TestResources)
#include "tst_resources.moc"
