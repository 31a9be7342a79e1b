#include "BaseProductView.h"

#include "ChangePadData.h"
#include "GeneralFunctions.h"
#include "MaskWidget.h"
#include "MidiCodeText.h"

#include <QFile>
#include <QtDebug>

#include <cstring>
#include <limits>
#include <memory>
#include <vector>

BaseProductView::BaseProductView(CUSBConnect* usb, QWidget* parent, Qt::WindowFlags f)
    : QDialog(parent, f)
    , m_usb(usb)
    , m_connected(true)
    , m_busy(false)
    , m_sendEnabled(true)
    , m_mask(nullptr)
{
    // Only minimise and close, whatever the caller asked for.
    setWindowFlags(Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The mask text stays English on purpose: it is not passed through tr().
    m_mask = new MaskWidget(this, 44, "Wait for the device to reconnect!");

    m_files.exportCaption = tr("Exporting configuration");
    m_files.importCaption = tr("Importing configuration");
    m_files.exported = tr("Export successfully!");
    m_files.exportFailed = tr("Export failure!");
    m_files.imported = tr("Import successfully!");
    m_files.importFailed = tr("Import failure!");
    m_files.wrongSize = tr("File format error!");
    m_files.imageMissing = tr("Recovery failure! Configuration file loss");
    m_files.restoreFailed = tr("Recovery failure!");
    m_files.openFailed = m_files.wrongSize;
    m_files.saved = tr("save successfully!");
    m_files.saveFailed = tr("Fail to save!");
    m_writeFailed = [] { KOVA::AlertMsg(ALERT_ERR, tr("Failed to send data!"), "Hint"); };
}

BaseProductView::~BaseProductView() = default;

bool BaseProductView::SendDataToDevice(EFlashType type, unsigned int addr, const unsigned char* data,
                                       unsigned int len)
{
    if (!m_sendEnabled)
        return false;
    // A poll reading meanwhile (the link lets events run) must drop what it read.
    ++m_writeSerial;
    bool ok;
    {
        const PollHold hold(this);
        // The user's own edit reports its failure even inside a quiet poll.
        const KOVA::QuietMessages loud(false);
        ok = m_usb->flash_write(type, addr, data, len, nullptr);
    }
    if (ok)
        return true;
    qWarning() << "write failed: area" << int(type) << "address" << addr << "length" << len;
    if (m_writeFailed)
        m_writeFailed();
    return false;
}

void BaseProductView::Save_0(EFlashType type)
{
    bool ok;
    {
        const PollHold hold(this);
        ok = m_usb->flash_save_0(type, 0);
    }
    if (!ok)
        qWarning() << "saving area" << int(type) << "failed";
    if (m_files.plainBoxes)
        KOVA::AfxMessageBox(ok ? m_files.saved : m_files.saveFailed);
    else if (ok)
        KOVA::AlertMsg(ALERT_CORRECT, m_files.saved, "Hint");
    else
        KOVA::AlertMsg(ALERT_ERR, m_files.saveFailed, tr("Error!"));
}

namespace {

// Reads `size` bytes from the start of the file aside and copies them into `data` only
// when all arrived, so a short file leaves the caller's buffer as it was. The caller has
// checked `size` against the file and its own limit before.
bool readAside(QFile& file, char* data, qint64 size, const char* what)
{
    std::vector<char> aside(static_cast<size_t>(size) + 1);   // +1: valid for size 0
    const qint64 got = size > 0 ? file.read(aside.data(), size) : 0;
    file.close();
    if (got != size) {
        qWarning() << what << file.fileName() << "gave" << got << "of" << size << "bytes";
        return false;
    }
    std::memcpy(data, aside.data(), static_cast<size_t>(size));
    return true;
}

void tell(bool plain, bool ok, const QString& text)
{
    if (plain)
        KOVA::AfxMessageBox(text);
    else
        KOVA::AlertMsg(ok ? ALERT_CORRECT : ALERT_ERR, text, "Hint");
}

} // namespace

void BaseProductView::ReConnect()
{
    m_mask->removeMask();
    if (m_connected)
        return;
    m_connected = true;
    ConnectStateChange();
}

void BaseProductView::DisConnect()
{
    m_mask->addMaskTo(this);
    if (!m_connected)
        return;
    m_connected = false;
    ConnectStateChange();
}

void BaseProductView::ConnectStateChange()
{
    if (m_connected && !m_areas.isEmpty())
        loadDevice();
}

bool BaseProductView::isMasked() const
{
    return !m_mask->isHidden();
}

// ---------------------------------------------------------------------------
// Custom message text: two upper-case hex digits and a blank per byte (F0 7E 7F F7 ).

QString BaseProductView::MidiCodeToQString(t_sys sys)
{
    return MidiCodeText::recordToText(sys);
}

void BaseProductView::QStringToMidiCode(QString text, t_sys* out)
{
    MidiCodeText::textToRecord(text, out);
}

// ---------------------------------------------------------------------------
// Preset files and factory images

void BaseProductView::ExportConfig(QString filter, char* data, int size)
{
    const QString dir = KOVA::readConfig(m_files.exportKey);
    const QString path = KOVA::GetSaveFileName(this, m_files.exportCaption, dir, filter);
    if (path.isEmpty())
        return;

    QFile file;
    if (!KOVA::OpenFile(&file, path, QIODevice::WriteOnly, 1))
        return;
    KOVA::writeConfig(m_files.exportKey, KOVA::get_folder_from_path(path));

    // A full disk or a vanished medium must not pass for a good preset file.
    const qint64 written = file.write(data, size);
    const bool flushed = file.flush();
    file.close();
    if (written != size || !flushed || file.error() != QFileDevice::NoError) {
        qWarning() << "export to" << path << "failed:" << written << "of" << size << "bytes,"
                   << file.errorString();
        tell(m_files.plainBoxes, false, m_files.exportFailed);
        return;
    }
    tell(m_files.plainBoxes, true, m_files.exported);
}

void BaseProductView::ImprotConfig(QString filter, char* data, int size, std::function<bool()> apply)
{
    const QString dir = KOVA::readConfig(m_files.importKey);
    const QString path = KOVA::GetOpenFileName(this, m_files.importCaption, dir, filter);
    if (path.isEmpty())
        return;

    QFile file;
    if (!KOVA::OpenFile(&file, path, QIODevice::ReadOnly, 1)) {
        if (!m_files.openFailed.isEmpty())
            tell(m_files.plainBoxes, false, m_files.openFailed);
        return;
    }
    if (size < 0 || file.size() != qint64(size)) {
        tell(m_files.plainBoxes, false, m_files.wrongSize);
        return;
    }
    KOVA::writeConfig(m_files.importKey, KOVA::get_folder_from_path(path));

    if (!readAside(file, data, size, "import of")) {
        tell(m_files.plainBoxes, false, m_files.wrongSize);
        return;
    }

    const PollHold hold(this);
    if (apply())
        tell(m_files.plainBoxes, true, m_files.imported);
    else
        tell(m_files.plainBoxes, false, m_files.importFailed);
}

void BaseProductView::ImprotConfig(QString filter, std::function<bool(char*, int)> apply)
{
    ImprotConfig(filter, kImportLimit, apply, {});
}

void BaseProductView::ImprotConfig(QString filter, qint64 limit, std::function<bool(char*, int)> apply,
                                   std::function<void(qint64)> refuse)
{
    const QString dir = KOVA::readConfig(m_files.importKey);
    const QString path = KOVA::GetOpenFileName(this, m_files.importCaption, dir, filter);
    if (path.isEmpty())
        return;

    QFile file;
    if (!KOVA::OpenFile(&file, path, QIODevice::ReadOnly, 1)) {
        if (!m_files.openFailed.isEmpty())
            tell(m_files.plainBoxes, false, m_files.openFailed);
        return;
    }
    // The size decides before a byte is read: a file of gigabytes must neither fill the
    // memory nor reach `apply` cut down to an int.
    const qint64 n = file.size();
    limit = qBound<qint64>(0, limit, std::numeric_limits<int>::max());
    if (n < 0 || n > limit) {
        qWarning() << "import of" << path << "refused:" << n << "bytes, at most" << limit;
        file.close();
        if (refuse)
            refuse(n);
        else
            tell(m_files.plainBoxes, false, m_files.wrongSize);
        return;
    }
    KOVA::writeConfig(m_files.importKey, KOVA::get_folder_from_path(path));

    // One buffer of our own: a short read leaves nobody's data behind.
    std::vector<char> buffer(static_cast<size_t>(n) + 1);   // +1: data() is valid for n == 0
    const qint64 got = n > 0 ? file.read(buffer.data(), n) : 0;
    file.close();
    if (got != n) {
        qWarning() << "import of" << path << "gave" << got << "of" << n << "bytes";
        tell(m_files.plainBoxes, false, m_files.wrongSize);
        return;
    }

    const PollHold hold(this);
    if (apply(buffer.data(), static_cast<int>(n)))
        tell(m_files.plainBoxes, true, m_files.imported);
    else
        tell(m_files.plainBoxes, false, m_files.importFailed);
}

void BaseProductView::ResetFactory(QString name, char* data, int size, std::function<bool()> apply,
                                   QString question, QString message)
{
    // The image is read and written once the question has closed.
    bool confirmed = false;
    if (m_files.questionTitle.isEmpty())
        KOVA::AlerSelectMsg(question, [&confirmed] { confirmed = true; }, QString());
    else
        confirmed = KOVA::AskYesNo(m_files.questionTitle, question);
    if (!confirmed)
        return;

    const QString path = KOVA::GetAppDir() + QString("bin/%1.bin").arg(name);
    QFile file;
    if (!KOVA::OpenFile(&file, path, QIODevice::ReadOnly, 1)) {
        if (!m_files.imageMissing.isEmpty())
            tell(m_files.plainBoxes, false, m_files.imageMissing);
        return;
    }
    // The image must cover the whole area: a short image would leave the old
    // presets behind its end and still be written to the device as "factory".
    if (!readAside(file, data, size, "factory image")) {
        tell(m_files.plainBoxes, false, m_files.restoreFailed);
        return;
    }

    const PollHold hold(this);
    if (apply())
        tell(m_files.plainBoxes, true, message);
    else
        tell(m_files.plainBoxes, false, m_files.restoreFailed);
}

void BaseProductView::importIntoMirror(QString filter, int area, unsigned int address, unsigned int length,
                                   std::function<void()> then)
{
    const Area& a = m_areas.at(area);
    if (address > a.size || length > a.size - address)
        return;
    ImprotConfig(filter, reinterpret_cast<char*>(a.data + address), static_cast<int>(length),
                 [this, area, address, length, then] {
                     if (!writeMirror(area, address, length)) {
                         if (!loadDevice())
                             refresh();
                         return false;
                     }
                     refresh();
                     if (then)
                         then();
                     return true;
                 });
}

void BaseProductView::restoreFactory(QString name, void* data, int size, std::function<bool()> apply,
                                   QString question, QString message)
{
    ResetFactory(name, static_cast<char*>(data), size, [this, apply] {
        const bool written = apply();
        refresh();
        return written;
    }, question, message);
}

void BaseProductView::openJiaoYanWindow(QString id)
{
    std::unique_ptr<ChangePadData> dialog(new ChangePadData(m_usb, id));
    dialog->exec();
}
