// Whatever a target answers, the sender ends once the answers run out (the
// user cancels then), sends only whole blocks, EOT or CAN CAN, and never
// reads or writes outside its buffers; the completion wait likewise.
#include "fake_target.h"
#include "tarnix/completion_line.h"
#include "tarnix/update_job.h"

#include <cstdlib>

using namespace tarnix;

namespace {

bool isWellFormedWrite(const std::vector<uint8_t>& w)
{
    if (w.size() == 1029)
        return w[0] == ctl::STX && BlockIsValid(w.data(), w.size(), BlockForm::Crc1024);
    if (w.size() == 132)
        return w[0] == ctl::SOH && BlockIsValid(w.data(), w.size(), BlockForm::Checksum128);
    if (w == std::vector<uint8_t>{ctl::EOT} || w == std::vector<uint8_t>{ctl::CAN, ctl::CAN})
        return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CompletionLineParser parser;
    for (size_t i = 0; i < size; ++i)
        parser.feed(data[i]);

    UpdateJobContext job;
    auto port = std::make_unique<FakeTarget>(job.cancelRequested);
    FakeTarget& target = *port;
    job.port = std::move(port);
    FakeClock clock;
    RecordingPrompt prompt;
    job.clock = &clock;
    job.prompt = &prompt;
    job.transferRequested.store(true);
    target.input.assign(data, data + size);
    target.onIdle = [&] { job.cancelRequested.store(true); };

    job.imageData.assign(2100, 0x5A);
    job.imageSize.store(2100);
    job.bytesRemaining.store(2100);
    if (SendImage(job))
        WaitUpdateEnd(job);
    for (const auto& w : target.writes) {
        if (!isWellFormedWrite(w))
            std::abort();
    }
    if (job.bytesSent.load() > job.imageSize.load())
        std::abort();
    return 0;
}
