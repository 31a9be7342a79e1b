// Start-up: single-instance guard, translations, locale codec and file names.
#include "Startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace {
QString testKey()
{
    return QString("CorvaneGuardTest-%1").arg(QCoreApplication::applicationPid());
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void secondGuardIsRefused();
    void releasedGuardCanBeTakenAgain();
    void segmentOfACrashedCopyDoesNotLockOut();
    void runningCopyIsFoundByItsSegment();
    void translation_data();
    void translation();
    void nonAsciiFileNames();

private:
    QProcess* startHolder(const QString& mode);
};

void TestStartup::cleanup()
{
    for (QTranslator* t : {Startup::translator()})
        QCoreApplication::removeTranslator(t);
}

QProcess* TestStartup::startHolder(const QString& mode)
{
    auto* p = new QProcess(this);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(), {"--hold", mode, testKey()});
    if (!p->waitForStarted(5000) || !p->waitForReadyRead(5000))
        return nullptr;
    if (p->readLine().trimmed() != "held")
        return nullptr;
    return p;
}

void TestStartup::secondGuardIsRefused()
{
    QProcess* holder = startHolder("live");
    QVERIFY(holder);
    Startup::SingleInstanceGuard second(testKey());
    QCOMPARE(second.acquire(), Startup::SingleInstanceGuard::AlreadyRunning);
    // The running copy keeps its segment after the refused start.
    Startup::SingleInstanceGuard third(testKey());
    QCOMPARE(third.acquire(), Startup::SingleInstanceGuard::AlreadyRunning);
    holder->write("quit\n");
    QVERIFY(holder->waitForFinished(5000));
    QCOMPARE(holder->exitCode(), 0);
}

void TestStartup::releasedGuardCanBeTakenAgain()
{
    {
        Startup::SingleInstanceGuard first(testKey());
        QCOMPARE(first.acquire(), Startup::SingleInstanceGuard::Acquired);
        Startup::SingleInstanceGuard second(testKey());
        QCOMPARE(second.acquire(), Startup::SingleInstanceGuard::AlreadyRunning);
    }
    Startup::SingleInstanceGuard again(testKey());
    QCOMPARE(again.acquire(), Startup::SingleInstanceGuard::Acquired);
}

void TestStartup::segmentOfACrashedCopyDoesNotLockOut()
{
    QProcess* holder = startHolder("crash");
    QVERIFY(holder);
    holder->write("quit\n");
    QVERIFY(holder->waitForFinished(5000));
    QCOMPARE(holder->exitStatus(), QProcess::CrashExit);
    // The segment outlived its creator...
    {
        QSharedMemory left(testKey());
        QVERIFY(left.attach(QSharedMemory::ReadOnly));
        left.detach();
    }
    // ...but a new start takes the guard instead of reporting a running copy.
    Startup::SingleInstanceGuard guard(testKey());
    QCOMPARE(guard.acquire(), Startup::SingleInstanceGuard::Acquired);
}

// Copies of every version find each other through one key, on which a running copy
// holds a 1-byte segment. The shipped key is only compared: taking it would meet an
// editor running on this machine.
void TestStartup::runningCopyIsFoundByItsSegment()
{
    QCOMPARE(QString::fromLatin1(Startup::kInstanceKey), QStringLiteral("VkkmcpaQiszljlklmoZcd"));
    QSharedMemory running(testKey());
    QVERIFY2(running.create(1), qPrintable(running.errorString()));
    Startup::SingleInstanceGuard guard(testKey());
    QCOMPARE(guard.acquire(), Startup::SingleInstanceGuard::AlreadyRunning);
    // The refused start leaves the running copy's segment in place.
    Startup::SingleInstanceGuard later(testKey());
    QCOMPARE(later.acquire(), Startup::SingleInstanceGuard::AlreadyRunning);
}

void TestStartup::translation_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("waiting");

    QTest::newRow("German") << "de_DE" << true << QString::fromUtf8("Warten auf Geräteverbindung");
    QTest::newRow("English") << "en_US" << true << "Waiting for a device to connect";
    QTest::newRow("Dutch has no catalogue") << "nl_NL" << false << "Waiting for a device to connect";
}

void TestStartup::translation()
{
    QFETCH(QString, locale);
    QFETCH(bool, loaded);
    QFETCH(QString, waiting);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    QVERIFY(app);
    QVERIFY2(QFile::exists(":/i18n/Corvane_de.qm"), qPrintable(QDir(":/i18n").entryList().join(' ')));
    QCOMPARE(Startup::installTranslation(*app, QLocale(locale)), loaded);
    QCOMPARE(QCoreApplication::translate("MainView", "Waiting for a device to connect"), waiting);
    // The window title always shows the form's own text.
    QCOMPARE(QCoreApplication::translate("MainView", "Corvane 1.4.8"), QString("Corvane 1.4.8"));
}

void TestStartup::nonAsciiFileNames()
{
    Startup::setLocaleCodec();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = QString::fromUtf8("Grüße-预设-ñ.kec");
    const QString path = dir.filePath(name);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write("abc", 3), qint64(3));
    out.close();
    // The bytes on disk are the UTF-8 name: other programs see the same name.
    const QByteArray expected = QDir(dir.path()).absoluteFilePath(name).toUtf8();
    QCOMPARE(QFile::encodeName(path), expected);
    QVERIFY(::access(expected.constData(), F_OK) == 0);
    QFile in(path);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), QByteArray("abc"));
}

// Holder process: takes the guard, says "held", waits for a line, then leaves
// cleanly ("live") or dies without detaching ("crash").
static int holdGuard(const QString& mode, const QString& key)
{
    Startup::SingleInstanceGuard guard(key);
    if (guard.acquire() != Startup::SingleInstanceGuard::Acquired)
        return 3;
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 4;
    if (mode == "crash") {
        const struct rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);  // a crash, but no core file in the build tree
        std::abort();
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--hold")
        return holdGuard(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
