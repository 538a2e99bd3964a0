/*
 * Draws the requested sheets into the folder given as the first argument, or the whole catalogue
 * when no sheet is named. Names are checked against the catalogue before drawing starts, so an
 * unknown one ends in the usage text and exit code 2, while an exception during drawing ends in 1.
 */
#include <iostream>

#include <QGuiApplication>

#include "sheet.h"
#include "stage/text.h"

int main(int argc, char** argv) {
    // Qt chooses its platform while the application is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const QStringList wanted = arguments.mid(2);

    QStringList known;
    for (const auto& [name, draw] : sheets::Sheet::all()) known << name;
    const bool allKnown = std::ranges::all_of(wanted, [&](const QString& name) { return known.contains(name); });
    if (arguments.size() < 2 || arguments[1].startsWith('-') || !allKnown) {
        std::cerr << "Usage: quelvane-sheets DIR [SHEET...]\nDraws the named sheets, or all, as PNG files in DIR.\n"
                  << "Sheets: " << known.join(' ').toStdString() << '\n';
        return 2;
    }

    try {
        stage::loadFonts();
        const sheets::Output output{QDir(arguments[1])};
        for (const QString& name : wanted.isEmpty() ? known : wanted) sheets::Sheet::all().at(name)(output);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
