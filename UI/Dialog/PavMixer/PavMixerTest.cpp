/*
 * A factory test window for the mixer controllers. When a device connects, or the button is
 * pressed, burn checks the model, reloads the factory image, asks the operator, writes both
 * presets and saves them; shaoLu shows the outcome. A timer then polls the link for MIDI data and
 * moves the two rows of sliders for CC 30 to 37 and 40 to 47. m_burned keeps the display idle
 * until a burn attempt has ended.
 */
#include "PavMixerTest.h"

#include "AlertDialogs.h"
#include "GeneralFunctions.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <QtDebug>

#include <cstring>

namespace {

// "Burning the presets failed"; the factory floor reads it as it is.
QString burnFailedText()
{
    return QString::fromUtf8("\u70e7\u5f55\u9884\u8bbe\u5931\u8d25");
}

QString imagePath()
{
    // The image is looked up next to the application, under bin.
    return KOVA::GetAppDir() + "bin/PVX.bin";
}

} // namespace

PavMixerTest::PavMixerTest(CUSBConnect* usb, QWidget* parent, Qt::WindowFlags flags)
    : BaseProductView(usb, parent, flags)
    , m_testTimerId(0)
    , m_burned(false)
    , m_status(nullptr)
    , m_btnBurn(nullptr)
{
    // The image stays zeroed until loadImage succeeds.
    std::memset(m_presetImage, 0, sizeof(m_presetImage));
    m_writeFailed = [] { KOVA::AfxMessageBox(burnFailedText()); };

    setObjectName("PavMixerTest");
    setWindowTitle(tr("Mixer factory test"));
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QGridLayout();
    layout->addLayout(rows);
    for (int row = 0; row < 2; ++row) {
        // Row 0 shows CC 30 to 37, row 1 CC 40 to 47; object names such as "sld_cc42" identify
        // each slider.
        const int firstCc = row == 0 ? 30 : 40;
        for (int i = 0; i < 8; ++i) {
            auto* slider = new QSlider(Qt::Vertical, this);
            slider->setObjectName(QString("sld_cc%1").arg(firstCc + i));
            slider->setRange(0, 127);
            slider->setMinimumHeight(140);
            // The device moves them; the operator only watches.
            slider->setEnabled(false);
            auto* label = new QLabel(QString("CC %1").arg(firstCc + i), this);
            label->setAlignment(Qt::AlignCenter);
            // Each slider gets grid row row * 2, with its label in the grid row below it.
            rows->addWidget(slider, row * 2, i, Qt::AlignHCenter);
            rows->addWidget(label, row * 2 + 1, i);
            (row == 0 ? m_sliderRow1 : m_sliderRow2) << slider;
        }
    }
    m_status = new QLabel(this);
    m_status->setObjectName("lbl_burnStatus");
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    m_btnBurn = new QPushButton(tr("Burn factory presets"), this);
    m_btnBurn->setObjectName("btn_burn");
    m_btnBurn->setCursor(Qt::PointingHandCursor);
    layout->addWidget(m_btnBurn);
    connect(m_btnBurn, &QPushButton::clicked, this, &PavMixerTest::shaoLu);
    resize(720, 480);

    // The image is checked here only for the status text; burn loads it again each time.
    m_status->setText(loadImage() ? tr("Connect a mixer controller, or burn the one connected.")
                                  : tr("The factory image %1 is missing or is not %2 bytes.")
                                        .arg(imagePath())
                                        .arg(kImageSize));
    m_testTimerId = startTimer(kTickMs, Qt::CoarseTimer);
}

PavMixerTest::~PavMixerTest()
{
    stopTestTimer();
}

bool PavMixerTest::isMixerModel(const QString& name)
{
    // The same names, compared ignoring case, as the mixer group in the model table.
    static const QStringList models{"PavMixer", "Pav-Mixer", "TRX8", "BRIOCON", "RO-STAGEFADE8", "NIVOCTRL"};
    return models.contains(name, Qt::CaseInsensitive);
}

// The image must be both presets exactly: a shorter one would leave old bytes behind it,
// a longer one is some other device's.
bool PavMixerTest::loadImage()
{
    QFile file;
    if (!KOVA::OpenFile(&file, imagePath(), QIODevice::ReadOnly, 0) || file.size() != kImageSize) {
        qWarning() << "factory image" << file.fileName() << "missing or of" << file.size() << "bytes";
        return false;
    }
    // Read into a local buffer first, so a short read leaves m_presetImage as it was.
    unsigned char image[kImageSize];
    if (file.read(reinterpret_cast<char*>(image), kImageSize) != kImageSize)
        return false;
    std::memcpy(m_presetImage, image, kImageSize);
    return true;
}

void PavMixerTest::ConnectStateChange()
{
    // Connecting starts a burn at once; a disconnect changes nothing.
    if (m_connected)
        shaoLu();
}

void PavMixerTest::shaoLu()
{
    // The slider display waits while the burn runs (the link lets the timer in).
    m_burned = false;
    // Disabled so the button cannot start a second burn while this one runs.
    m_btnBurn->setEnabled(false);
    switch (burn()) {
    case Burn::Written:
        m_status->setText(tr("Factory presets written and saved."));
        break;
    case Burn::WriteFailed:
        m_status->setText(tr("Writing the factory presets failed; nothing was saved."));
        break;
    case Burn::SaveFailed:
        m_status->setText(tr("The factory presets were written but saving them failed."));
        break;
    case Burn::NotAMixer:
        m_status->setText(tr("The connected device is not a mixer controller; nothing was written."));
        break;
    case Burn::NoImage:
        m_status->setText(tr("The factory image %1 is missing or is not %2 bytes; nothing was written.")
                              .arg(imagePath())
                              .arg(kImageSize));
        break;
    case Burn::Declined:
        m_status->setText(tr("Nothing was written."));
        break;
    }
    // The button and the slider display come back after every outcome, declined and failed ones
    // included.
    m_btnBurn->setEnabled(true);
    m_burned = true;
}

PavMixerTest::Burn PavMixerTest::burn()
{
    // Each check returns before anything is written, so NotAMixer, NoImage and Declined leave the
    // device untouched.
    const QString name = m_usb->getDeviceName();
    if (!isMixerModel(name)) {
        qWarning() << "not burning presets into" << name;
        return Burn::NotAMixer;
    }
    if (!loadImage())
        return Burn::NoImage;
    if (!KOVA::AskYesNo(tr("Burn factory presets"),
                        tr("Write the factory presets into the connected %1 and save them?").arg(name)))
        return Burn::Declined;
    // A failed write shows its box (m_writeFailed) and must not be made persistent.
    if (!SendDataToDevice(FLASH_USER, 0, m_presetImage, kImageSize))
        return Burn::WriteFailed;
    // The save runs only after a successful write.
    if (!m_usb->flash_save_0(FLASH_USER, 0)) {
        KOVA::AfxMessageBox(burnFailedText());
        return Burn::SaveFailed;
    }
    return Burn::Written;
}

QString PavMixerTest::statusText() const
{
    return m_status->text();
}

// Walks the buffer status byte by status byte and takes only control changes on any channel (B0 to
// BF). Example: B0 1E 40 sets the first slider of row 1 to 64. Only the first pair after a status
// byte is taken; a further pair without its own status byte is passed over as stray data.
void PavMixerTest::showControllers(const unsigned char* data, unsigned int length)
{
    unsigned int i = 0;
    while (i < length) {
        const unsigned char status = data[i++];
        if (status == 0xF0) {
            // Up to F7; another status byte ends it and is passed over with it.
            while (i < length) {
                // The byte that ends the system-exclusive message, F7 or any other status byte, is
                // consumed with it.
                const unsigned char b = data[i++];
                if (b >= 0x80)
                    break;
            }
            continue;
        }
        if ((status & 0xF0) != 0xB0)
            continue;   // stray data bytes and other messages
        if (i < length && data[i] < 0x80) {
            if (i + 1 < length && data[i + 1] < 0x80) {
                const int cc = data[i];
                const int value = data[i + 1];
                i += 2;
                // Control numbers outside the two ranges are consumed and ignored.
                if (cc >= 30 && cc <= 37)
                    m_sliderRow1.at(cc - 30)->setValue(value);
                else if (cc >= 40 && cc <= 47)
                    m_sliderRow2.at(cc - 40)->setValue(value);
                continue;
            }
            // Example: in B0 1E 90, only 1E is a data byte, so it is skipped here and 0x90 is
            // passed over just below.
            ++i;   // the controller number of a message cut short
        }
        // The status byte that cut the message short is passed over.
        if (i < length)
            ++i;
    }
}

void PavMixerTest::timerEvent(QTimerEvent* event)
{
    // Other timers, such as those of BaseProductView, go to the base handler.
    if (event->timerId() != m_testTimerId) {
        BaseProductView::timerEvent(event);
        return;
    }
    // No reads before connection or while a burn runs.
    if (!m_connected || !m_burned)
        return;
    unsigned char buffer[kMidiBufferSize];
    unsigned int length = 0;
    // At most one buffer a tick; the rest waits in the link for the next tick.
    if (m_usb->getMidiData(buffer, length))
        showControllers(buffer, length);
}

void PavMixerTest::stopTestTimer()
{
    // A zero id means stopped, so the destructor and done can both call this.
    if (m_testTimerId)
        killTimer(m_testTimerId);
    m_testTimerId = 0;
}

void PavMixerTest::done(int result)
{
    // Stopped before the base class closes the dialog, so no tick arrives after it.
    stopTestTimer();
    BaseProductView::done(result);
}
