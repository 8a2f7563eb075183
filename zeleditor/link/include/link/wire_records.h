#pragma once
// The records as they travel in packets: smaller than the stored records and
// carrying only what the box uses. Multi-byte values are little-endian,
// except the big-endian packet count.
#include <cstdint>

#include "db/records.h"

// LNB codes of the satellite record, by LNB low frequency.
enum StbLnbCode : uint8_t {
    STB_LNB_UNIVERSAL = 0,
    STB_LNB_9750 = 1,
    STB_LNB_10750 = 2,
    STB_LNB_11300 = 3,
    STB_LNB_10600 = 4,
    STB_LNB_5150 = 5,
};

void STB_EncodeCount(uint16_t count, uint8_t* wire);
[[nodiscard]] uint16_t STB_DecodeCount(const uint8_t* wire);

[[nodiscard]] uint8_t STB_LnbCode(const SatRecord& sat);

void STB_EncodeSat(const SatRecord& sat, uint8_t* wire);
void STB_EncodeTp(const TpRecord& tp, uint8_t* wire);
void STB_EncodeServ(const ServRecord& serv, uint8_t* wire);

// The record is reset first (stored bytes and links); what the wire does
// not carry stays zero.
void STB_DecodeSat(const uint8_t* wire, SatRecord& sat);
void STB_DecodeTp(const uint8_t* wire, TpRecord& tp);
void STB_DecodeServ(const uint8_t* wire, ServRecord& serv);
