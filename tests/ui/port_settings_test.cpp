// The COM-port numbers and the device map in the editor's INI file.
#include "gui_fixture.h"

#include "link_dialog/port_settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

using link_dialog::PortSettings;

class PortSettingsTest : public ::testing::Test {
protected:
    // The application is made once for the suite; each test gets its own temporary folder.
    static void SetUpTestSuite() { gui_test::ensureApplication(); }
    QString iniPath() const { return m_dir.filePath("zeleditor.ini"); }
    void writeIni(const QString& key, const QVariant& value) const
    {
        // QSettings writes its changes when it is destroyed, so the value is on disk when this
        // helper returns.
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue(key, value);
    }
    QTemporaryDir m_dir;
};

TEST_F(PortSettingsTest, LoadClampsToTheValidRange)
{
    struct Case {
        const char* stored; // null: key missing
        int loaded;
    };
    // Missing keys, zero, negative numbers and non-numbers all load as 1, and anything above 256
    // loads as 256. The down port is never written, so it stays 1 in every case.
    const Case cases[] = {{nullptr, 1}, {"4", 4}, {"0", 1}, {"-7", 1}, {"300", 256}, {"256", 256}, {"x", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        // Each case starts without a file, so a value from the case before cannot leak into it.
        QFile::remove(iniPath());
        if (c.stored)
            writeIni("Options/UpComPort", c.stored);
        PortSettings settings(iniPath());
        settings.load();
        EXPECT_EQ(settings.upComPort(), c.loaded);
        EXPECT_EQ(settings.downComPort(), 1);
    }
}

TEST_F(PortSettingsTest, SaveWritesOnlyChangedNumbers)
{
    PortSettings settings(iniPath());
    settings.load();
    settings.save();
    // A save right after load, with nothing set, does not even create the file.
    EXPECT_FALSE(QFile::exists(iniPath())); // nothing changed: no file

    settings.setUpComPort(3);
    settings.save();
    {
        const QSettings ini(iniPath(), QSettings::IniFormat);
        EXPECT_EQ(ini.value("Options/UpComPort").toInt(), 3);
        // Only the number that changed is written; the untouched down port stays out of the file.
        EXPECT_FALSE(ini.contains("Options/DownComPort"));
    }

    // A value written behind our back stays unless ours changes again.
    writeIni("Options/UpComPort", 9);
    settings.save();
    EXPECT_EQ(QSettings(iniPath(), QSettings::IniFormat).value("Options/UpComPort").toInt(), 9);

    // 999 is above the range, so it is stored clamped as 256, while the outside value 9 for the up
    // port is kept.
    settings.setDownComPort(999);
    settings.save();
    const QSettings ini(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Options/UpComPort").toInt(), 9);
    EXPECT_EQ(ini.value("Options/DownComPort").toInt(), 256);
}

TEST_F(PortSettingsTest, PortsSectionMapsComNumbersToDevices)
{
    PortSettings settings(iniPath());
    // With no Ports entry, COM3 maps to /dev/ttyS2, one below the COM number.
    EXPECT_EQ(settings.deviceForPort(3), "/dev/ttyS2");

    settings.setDeviceForPort(3, "/dev/ttyUSB0");
    // A key that is not COM plus a number is left out of the map.
    writeIni("Ports/bogus", "/dev/null");
    EXPECT_EQ(settings.deviceForPort(3), "/dev/ttyUSB0");
    EXPECT_EQ(settings.portMap(), (platform::PortMap{{3, "/dev/ttyUSB0"}}));
    EXPECT_EQ(QSettings(iniPath(), QSettings::IniFormat).value("Ports/COM3").toString(), "/dev/ttyUSB0");

    // Choosing the device a number opens anyway writes nothing.
    QFile::remove(iniPath());
    // COM4 opens /dev/ttyS3 by default, so choosing it changes nothing and no file appears.
    settings.setDeviceForPort(4, "/dev/ttyS3");
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(PortSettingsTest, IniSitsBesideAProgramOnlyOutsideTheInstalledFolder)
{
    const QString user = m_dir.filePath("user");
    const QString bin = m_dir.filePath("bin");
    QDir().mkpath(bin);
    const QString program = bin + "/zeleditor";
    // The INI goes beside the program when its folder is not the installed folder, and into the
    // user's folder when it is. Paths such as bin/../bin/ are compared as the same folder.
    EXPECT_EQ(PortSettings::iniPathFor(program, "/nonexistent/bin", user), bin + "/zeleditor.ini");
    // Writable (root can write /usr/bin) but installed: the user's folder.
    EXPECT_EQ(PortSettings::iniPathFor(program, bin, user), user + "/zeleditor.ini");
    EXPECT_EQ(PortSettings::iniPathFor(program, bin + "/../bin/", user), user + "/zeleditor.ini");
}

} // namespace
