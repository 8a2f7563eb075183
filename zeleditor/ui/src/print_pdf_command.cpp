/*
 * Handles the command-line mode that writes a satellite file's channel list to a PDF without
 * opening a window. runPrintPdf parses the arguments into a request, loads the file into a fresh
 * database and writes the PDF. Each failure is reported on the given stream with an exit code. The
 * code is 2 for bad arguments, followed by the usage line, and 1 for a file that fails to load or
 * a PDF that cannot be written. Success returns 0.
 */
#include "ui/print_pdf_command.h"

#include "ui/channel_list_pdf.h"

#include "db/database.h"
#include "db/image.h"
#include "db/image_file.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <ostream>
#include <utility>

namespace ui {
namespace {

struct PrintPdfRequest {
    std::string image;
    QString output;
    PrintOptions options;
};

constexpr char kUsage[] = "usage: zeleditor --print-pdf IMAGE OUT.pdf [--title TEXT] [--paper a4|letter] [--tp-sid]";

std::optional<PrintPdfRequest> parse(const std::vector<std::string>& arguments, std::string& problem)
{
    std::vector<std::string> files;
    PrintPdfRequest request;
    std::optional<QString> title;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // This check runs before either option consumes its value, so a trailing "--title" fails
        // instead of reading past the end.
        if ((arg == "--title" || arg == "--paper") && i + 1 == arguments.size()) {
            problem = arg + " needs a value";
            return std::nullopt;
        }
        if (arg == "--title") {
            title = QString::fromLocal8Bit(arguments[++i]);
        } else if (arg == "--paper") {
            const std::string& paper = arguments[++i];
            if (paper != "a4" && paper != "letter") {
                problem = "--paper takes a4 or letter, not " + paper;
                return std::nullopt;
            }
            request.options.paper = paper == "a4" ? QPageSize::A4 : QPageSize::Letter;
        } else if (arg == "--tp-sid") {
            request.options.tpAndSid = true;
        } else if (arg.size() > 1 && arg.starts_with('-')) {
            problem = "unknown option " + arg;
            return std::nullopt;
        } else {
            files.push_back(arg);
        }
    }
    // Exactly two plain arguments are needed, the satellite file first and the PDF second. Options
    // may come before, between or after them.
    if (files.size() != 2) {
        problem = "give the satellite file and the PDF to write";
        return std::nullopt;
    }
    request.image = files[0];
    request.output = QFile::decodeName(files[1].c_str());
    // Without --title, the heading is the input's file name, for example "sat.bin" for
    // "/tmp/sat.bin".
    request.options.heading = title.value_or(QFileInfo(QFile::decodeName(files[0].c_str())).fileName());
    return request;
}

// Loads the satellite file into the channel database; false with the reason.
bool loadImage(DbState& db, const std::string& path, std::string& error)
{
    platform::Message reason;
    const auto image = db::readImageFile(path, reason);
    if (!image) {
        error = reason.english();
        return false;
    }
    // The image is moved into the database. Any result other than DB_OK fails with one fixed
    // message.
    const int loaded = db::loadImageCopy(db, std::move(*image));
    if (loaded != DB_OK)
        error = "Bad file system !";
    return loaded == DB_OK;
}

} // namespace

int runPrintPdf(const std::vector<std::string>& arguments, std::ostream& err)
{
    std::string problem;
    const auto request = parse(arguments, problem);
    if (!request) {
        err << "zeleditor: " << problem << '\n' << kUsage << '\n';
        return 2;
    }
    DbState db;
    if (!loadImage(db, request->image, problem)) {
        err << "zeleditor: " << request->image << ": " << problem << '\n';
        return 1;
    }
    const bool written = writeChannelListPdf(db, request->output, request->options);
    if (!written) {
        err << "zeleditor: cannot write " << request->output.toLocal8Bit().toStdString() << '\n';
        return 1;
    }
    return 0;
}

} // namespace ui
