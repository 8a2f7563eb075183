#pragma once
// What a download leaves behind: the wire's service record has no PMT, lock,
// skip or favourite bits, and the services go TP by TP, so the box numbers
// them in that order. Only the satellite file keeps these.
struct DbState;

struct DownloadOmissions {
    bool pmt = false; // some service has a PMT PID
    bool lock = false;
    bool skip = false;
    bool favourites = false; // some service belongs to a favourite group
    // The TV or the radio services stand in another order in the channel
    // order than in the satellites' and TPs' lists.
    bool channelOrder = false;

    bool any() const { return pmt || lock || skip || favourites || channelOrder; }
};

DownloadOmissions findDownloadOmissions(const DbState& db);
