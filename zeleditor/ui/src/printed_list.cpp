/*
 * Builds the printable form of the channel database: a title, today's date in the locale's long
 * format, and sections of services. Every service goes into the TV or the radio section. It also
 * goes into the section of each favourite group whose bit it carries. Favourite sections that stay
 * empty are dropped, while the TV and radio sections are always present, even when empty.
 */
#include "ui/printed_list.h"

#include "db/database.h"
#include "db/listed_service.h"
#include "edit/favourites.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace ui {
namespace {

// Headings of the printed list: the reader's language.
class PrintedListTexts {
    Q_DECLARE_TR_FUNCTIONS(PrintedListTexts)
};

PrintedService printed(const db::ListedService& listed)
{
    return {QString::fromLatin1(listed.name()), QString::fromLatin1(listed.satellite), listed.frequency,
            listed.horizontal, listed.sid()};
}

QString favouriteHeading(const DbState& db, int group)
{
    //: %1 is the favourite group's name.
    return PrintedListTexts::tr("Favourites: %1").arg(QString::fromLatin1(db::favGroupName(db, group)));
}

} // namespace

PrintedList printedListOfDatabase(const DbState& db, const QString& title)
{
    PrintedList list{title, QLocale().toString(QDate::currentDate(), QLocale::LongFormat), {}, 2};
    PrintedGroup tv{PrintedListTexts::tr("TV services"), {}};
    PrintedGroup radio{PrintedListTexts::tr("Radio services"), {}};
    std::vector<PrintedGroup> favourites;
    for (int g = 0; g < kFavGroupCount; ++g)
        favourites.push_back({favouriteHeading(db, g), {}});
    // Services arrive in listServices order, and every section keeps that order.
    for (const db::ListedService& listed : db::listServices(db)) {
        (listed.radio() ? radio : tv).services.push_back(printed(listed));
        // A service that belongs to several favourite groups is copied into each of their
        // sections.
        for (int g = 0; g < kFavGroupCount; ++g)
            if (listed.service.attr() & ServRecord::favBit(g))
                favourites[size_t(g)].services.push_back(printed(listed));
    }
    list.sections.push_back(std::move(tv));
    list.sections.push_back(std::move(radio));
    for (PrintedGroup& group : favourites)
        if (!group.services.empty())
            list.sections.push_back(std::move(group));
    return list;
}

} // namespace ui
