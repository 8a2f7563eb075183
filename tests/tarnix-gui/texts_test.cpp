/*
 * Checks three pure helpers behind the update dialog's texts. formatMessage fills numbered inserts
 * of the form %n!spec! from a list of numbers. remainingMs forecasts the time left in a transfer
 * from the rate so far. portChoices builds the port list as fixed COM entries followed by the
 * detected devices. Each test walks a table of cases and streams the failing case into its
 * message, so a failure names the row.
 */
#include "tarnix/gui/message_format.h"
#include "tarnix/gui/port_list.h"
#include "tarnix/gui/transfer_figures.h"

#include <gtest/gtest.h>

namespace tarnix::gui {
namespace {

TEST(FormatMessageTest, FillsInsertsLikeTheSystemFormatter)
{
    struct Case {
        const char* pattern;
        QList<quint32> args;
        const char* expected;
    };
    // Width and flags come from each insert: %1!2u! pads 8 to " 8" but leaves 100 at full width,
    // %1!-3u! pads on the right, %1!03u! pads with zeros, one number may be used twice, and %%
    // gives a single percent sign.
    const Case cases[] = {
        {"Transfer Size %1!u! / %2!u! Bytes", {0, 0}, "Transfer Size 0 / 0 Bytes"},
        {"Transfer Size %1!u! / %2!u! Bytes", {4294967295u, 102400}, "Transfer Size 4294967295 / 102400 Bytes"},
        {"Elapse %1!2u! sec / Remain %2!2u! sec", {8, 32}, "Elapse  8 sec / Remain 32 sec"},
        {"Elapse %1!2u! sec / Remain %2!2u! sec", {0, 100}, "Elapse  0 sec / Remain 100 sec"},
        {"%2!u!-%1!u!", {1, 2}, "2-1"},
        {"[%1!-3u!] [%1!03u!]", {7}, "[7  ] [007]"},
        {"100%% of %1!u!", {5}, "100% of 5"},
        // Inserts it does not know, and numbers without an argument, stay as written.
        {"%1!s! %3!u!", {1, 2}, "%1!s! %3!u!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatMessage(QString::fromLatin1(c.pattern), c.args), c.expected) << c.pattern;
}

TEST(RemainingTimeTest, ForecastsFromTheRateSoFar)
{
    struct Case {
        uint32_t imageSize, bytesSent, elapsedMs, remainingMs;
    };
    // The forecast scales the time so far by the bytes still to send: 8000 ms × (102400 − 20480) /
    // 20480 = 32000 ms. In the last row 3000000 × 2000000 is 6e12, far past what 32 bits hold.
    const Case cases[] = {
        {102400, 20480, 8000, 32000},
        {102400, 10240, 1000, 9000}, // the first byte count with a forecast
        {102400, 10239, 1000, 0}, // one below it
        {102400, 0, 1000, 0}, // nothing sent: no division by zero
        {102400, 102400, 9000, 0}, // all sent
        {1000, 20480, 8000, 0}, // counters a moment apart
        {4000000, 2000000, 3000000, 3000000}, // the product needs 64 bits
    };
    for (const Case& c : cases)
        EXPECT_EQ(remainingMs(c.imageSize, c.bytesSent, c.elapsedMs), c.remainingMs)
            << c.imageSize << " " << c.bytesSent << " " << c.elapsedMs;
}

TEST(PortChoicesTest, ComPortsFirstThenEveryDetectedDevice)
{
    // Eight fixed entries, COM1 to COM8, come first, then the devices in the order given. A device
    // with a description shows it after " - ", while portName keeps the bare path.
    const QList<PortChoice> choices = portChoices({{"/dev/ttyACM0", ""}, {"/dev/ttyUSB0", "FT232R USB UART"}});
    ASSERT_EQ(choices.size(), 10);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(choices[i].text, QString("COM%1").arg(i + 1));
        EXPECT_EQ(choices[i].portName, choices[i].text);
    }
    EXPECT_EQ(choices[8].text, "/dev/ttyACM0");
    EXPECT_EQ(choices[8].portName, "/dev/ttyACM0");
    EXPECT_EQ(choices[9].text, "/dev/ttyUSB0 - FT232R USB UART");
    EXPECT_EQ(choices[9].portName, "/dev/ttyUSB0");
}

} // namespace
} // namespace tarnix::gui
