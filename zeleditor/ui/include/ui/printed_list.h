#pragma once
// The channel list as a customer reads it on paper: TV and radio services
// in channel order, and the favourite groups that have members.
#include <QPageSize>
#include <QString>

#include <vector>

struct DbState;

namespace ui {

struct PrintedService {
    QString name;
    QString satellite;
    int frequency = 0; // of its TP, MHz
    bool horizontal = false;
    int sid = 0;
};

struct PrintedGroup {
    QString heading;
    std::vector<PrintedService> services;
};

struct PrintedList {
    QString title;
    QString date;
    std::vector<PrintedGroup> sections; // TV, Radio, then one a favourite group
    // The first section of the favourite groups: each starts a page.
    size_t firstFavourite = 0;
};

// How the user wants it: the heading, the paper, the TP and SID columns.
struct PrintOptions {
    QString heading;
    QPageSize::PageSizeId paper = QPageSize::A4;
    bool tpAndSid = false;
};

// The database, names decoded from Latin-1, dated today in the user's
// language. Favourite groups without members are left out.
PrintedList printedListOfDatabase(const DbState& db, const QString& title);

} // namespace ui
