/*
 * Defines the satellite, TP, service and favourite-group records as byte arrays with typed
 * accessors. Each accessor reads or writes one field at a fixed offset through the little-endian
 * helpers, so a record's bytes can be copied to or from a file as they stand. A satellite heads
 * the chain of its TPs through firstTp, a TP heads the chain of its services through firstServ,
 * and prev and next link siblings. None of these pointers lie inside the stored bytes.
 */
#pragma once
// The channel records: each begins with exactly the bytes the box stores
// (little-endian), followed by the in-memory list links.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/le_bytes.h"

// Declared ahead because SatRecord points to a TpRecord and TpRecord to a ServRecord before those
// types are defined.
struct TpRecord;
struct ServRecord;

namespace db {

// A NUL-terminated name in a fixed field: reading stops at the field's end,
// writing keeps at most fieldSize - 1 bytes and zeroes the rest.
std::string readName(const uint8_t* field, size_t fieldSize);
void writeName(uint8_t* field, size_t fieldSize, std::string_view name);

// Orbital position code: bits 0-3 tenths, bits 4-11 degrees, bit 12 West.
constexpr uint16_t kOrbitalWest = 0x1000;
// Under that layout 19.2E packs as (19 << 4) | 2 = 0x132 and 30.0W as (30 << 4) | kOrbitalWest =
// 0x11E0; the tenths field has room for values up to 15.
uint16_t encodeOrbital(int degrees, int tenths, bool west);
int orbitalDegrees(uint16_t code);
int orbitalTenths(uint16_t code);
bool orbitalIsWest(uint16_t code);

} // namespace db

// 52 stored bytes: the name at 0-13, five 16-bit fields at 14-23, the 32-bit switch word at 24-27,
// and reserved bytes 28-51, which no accessor reads or writes.
struct SatRecord {
    static constexpr size_t kStoredSize = 52;
    static constexpr size_t kNameSize = 14; // 13 characters and the NUL
    enum Offset : size_t {
        kName = 0,
        kSatId = 14,
        kLnbLow = 16,
        kLnbType = 18,
        kLnbHigh = 20,
        kPosition = 22,
        kSwitch = 24,
        kReserved = 28,
    };
    // LNB types and switch-word fields.
    enum : int16_t { kLnbUniversal = 0, kLnbSingle = 1 };
    // The switch word packs the tone in bits 0-1, V12 in bit 2, LNB power in bits 3-4 and DiSEqC
    // in bits 5-7. For example, 22 kHz tone, V12 on and DiSEqC value 2 give 1 | 0x4 | (2 << 5) =
    // 0x45.
    enum Tone : uint32_t { kToneDefault = 0, kTone22kHz = 1, kToneOff = 2 };
    static constexpr uint32_t kToneMask = 0x3;
    static constexpr uint32_t kV12Bit = 0x4;
    static constexpr unsigned kLnbPowerShift = 3;
    static constexpr uint32_t kLnbPowerMask = 0x3u << kLnbPowerShift;
    static constexpr unsigned kDiseqcShift = 5;
    static constexpr uint32_t kDiseqcMask = 0x7u << kDiseqcShift;

    // Value-initialised to zeros, so a new record has an empty name, zero ids and a zero switch
    // word until the setters fill it.
    std::array<uint8_t, kStoredSize> stored{};
    TpRecord* firstTp = nullptr;
    SatRecord* prev = nullptr;
    SatRecord* next = nullptr;

    std::string name() const { return db::readName(&stored[kName], kNameSize); }
    void set_name(std::string_view n) { db::writeName(&stored[kName], kNameSize, n); }
    // Signed fields are stored through the unsigned store with a cast, so -1 is written as FF FF
    // and reads back as -1.
    int16_t sat_id() const { return db::loadI16(&stored[kSatId]); }
    void set_sat_id(int16_t v) { db::storeU16(&stored[kSatId], uint16_t(v)); }
    int16_t lnb_low() const { return db::loadI16(&stored[kLnbLow]); }
    void set_lnb_low(int16_t v) { db::storeU16(&stored[kLnbLow], uint16_t(v)); }
    int16_t lnb_type() const { return db::loadI16(&stored[kLnbType]); }
    void set_lnb_type(int16_t v) { db::storeU16(&stored[kLnbType], uint16_t(v)); }
    int16_t lnb_high() const { return db::loadI16(&stored[kLnbHigh]); }
    void set_lnb_high(int16_t v) { db::storeU16(&stored[kLnbHigh], uint16_t(v)); }
    uint16_t position() const { return db::loadU16(&stored[kPosition]); }
    void set_position(uint16_t v) { db::storeU16(&stored[kPosition], v); }
    uint32_t switch_word() const { return db::loadU32(&stored[kSwitch]); }
    void set_switch_word(uint32_t v) { db::storeU32(&stored[kSwitch], v); }
};

// 20 stored bytes: sat_id at 0-1, padding at 2-3, three 32-bit fields at 4-15, and reserved bytes
// at 16-19.
struct TpRecord {
    static constexpr size_t kStoredSize = 20;
    enum Offset : size_t {
        kSatId = 0,
        kPadding = 2,
        kFrequency = 4,
        kPolarisation = 8,
        kSymbolRate = 12,
        kReserved = 16,
    };
    // Only 0 and 1 are named; the views show any other non-zero value as horizontal.
    enum : int32_t { kVertical = 0, kHorizontal = 1 };

    std::array<uint8_t, kStoredSize> stored{};
    // Lies directly after the stored bytes (asserted below), so writing `stored` out never
    // includes it.
    int16_t tp_id = 0; // position in the TP file when loaded; not stored
    ServRecord* firstServ = nullptr;
    TpRecord* prev = nullptr;
    TpRecord* next = nullptr;

    int16_t sat_id() const { return db::loadI16(&stored[kSatId]); }
    void set_sat_id(int16_t v) { db::storeU16(&stored[kSatId], uint16_t(v)); }
    int32_t frequency() const { return db::loadI32(&stored[kFrequency]); }
    void set_frequency(int32_t v) { db::storeU32(&stored[kFrequency], uint32_t(v)); }
    int32_t polarisation() const { return db::loadI32(&stored[kPolarisation]); }
    void set_polarisation(int32_t v) { db::storeU32(&stored[kPolarisation], uint32_t(v)); }
    int32_t symbol_rate() const { return db::loadI32(&stored[kSymbolRate]); }
    void set_symbol_rate(int32_t v) { db::storeU32(&stored[kSymbolRate], uint32_t(v)); }
};

// 38 stored bytes. The ranges 16-17, 24-27 and 35 are reserved and have no accessor. sat_id and
// tp_id at 30-33 are stored references to the owners, kept apart from the in-memory chain.
struct ServRecord {
    static constexpr size_t kStoredSize = 38;
    static constexpr size_t kNameSize = 14;
    enum Offset : size_t {
        kName = 0,
        kVid = 14,
        kReserved1 = 16,
        kAid = 18,
        kPcr = 20,
        kSid = 22,
        kReserved2 = 24,
        kPmt = 28,
        kSatId = 30,
        kTpId = 32,
        kFlag = 34,
        kReserved3 = 35,
        kAttr = 36,
    };
    // Attribute word bits; favourite group g (0-5) is bit 9 - g.
    static constexpr uint16_t kAttrLock = 1u << 1;
    static constexpr uint16_t kAttrSkip = 1u << 3;
    static constexpr uint16_t kAttrCas = 1u << 10;
    static constexpr uint16_t favBit(int group) { return uint16_t(1u << (9 - group)); }
    static constexpr uint16_t kAttrFavourites = 0x3F0; // every group's bit

    std::array<uint8_t, kStoredSize> stored{};
    ServRecord* prev = nullptr;
    ServRecord* next = nullptr;

    std::string prog_name() const { return db::readName(&stored[kName], kNameSize); }
    void set_prog_name(std::string_view n) { db::writeName(&stored[kName], kNameSize, n); }
    int16_t vid() const { return db::loadI16(&stored[kVid]); }
    void set_vid(int16_t v) { db::storeU16(&stored[kVid], uint16_t(v)); }
    int16_t aid() const { return db::loadI16(&stored[kAid]); }
    void set_aid(int16_t v) { db::storeU16(&stored[kAid], uint16_t(v)); }
    int16_t pcr() const { return db::loadI16(&stored[kPcr]); }
    void set_pcr(int16_t v) { db::storeU16(&stored[kPcr], uint16_t(v)); }
    int16_t sid() const { return db::loadI16(&stored[kSid]); }
    void set_sid(int16_t v) { db::storeU16(&stored[kSid], uint16_t(v)); }
    uint16_t pmt() const { return db::loadU16(&stored[kPmt]); }
    void set_pmt(uint16_t v) { db::storeU16(&stored[kPmt], v); }
    int16_t sat_id() const { return db::loadI16(&stored[kSatId]); }
    void set_sat_id(int16_t v) { db::storeU16(&stored[kSatId], uint16_t(v)); }
    int16_t tp_id() const { return db::loadI16(&stored[kTpId]); }
    void set_tp_id(int16_t v) { db::storeU16(&stored[kTpId], uint16_t(v)); }
    uint8_t flag() const { return stored[kFlag]; }
    void set_flag(uint8_t v) { stored[kFlag] = v; }
    uint16_t attr() const { return db::loadU16(&stored[kAttr]); }
    void set_attr(uint16_t v) { db::storeU16(&stored[kAttr], v); }

    // A video PID of 0 makes a service radio; any other value, negative included, makes it TV.
    bool isRadio() const { return vid() == 0; }
};

// 16 stored bytes: one kind byte, then a 15-byte name field that writeName fills with at most 14
// characters and a NUL. It has no links, so the struct is exactly its stored bytes.
struct FavGroup {
    static constexpr size_t kStoredSize = 16;
    static constexpr size_t kNameSize = 15; // 14 characters survive a load
    enum Offset : size_t { kKind = 0, kName = 1 };
    enum : uint8_t { kRadio = 0, kTv = 1 };

    std::array<uint8_t, kStoredSize> stored{};

    uint8_t kind() const { return stored[kKind]; }
    void set_kind(uint8_t v) { stored[kKind] = v; }
    std::string name() const { return db::readName(&stored[kName], kNameSize); }
    void set_name(std::string_view n) { db::writeName(&stored[kName], kNameSize, n); }
};

// Each stored array must open its record and end before the first in-memory member, so the bytes
// can be handled as one block. For FavGroup, the size check rules out padding.
static_assert(offsetof(SatRecord, stored) == 0 && offsetof(SatRecord, firstTp) >= SatRecord::kStoredSize);
static_assert(offsetof(TpRecord, stored) == 0 && offsetof(TpRecord, tp_id) == TpRecord::kStoredSize);
static_assert(offsetof(ServRecord, stored) == 0 && offsetof(ServRecord, prev) >= ServRecord::kStoredSize);
static_assert(sizeof(FavGroup) == FavGroup::kStoredSize);
static_assert(ServRecord::kAttrFavourites == (ServRecord::favBit(0) | ServRecord::favBit(1) | ServRecord::favBit(2) |
                                              ServRecord::favBit(3) | ServRecord::favBit(4) | ServRecord::favBit(5)));
