// quelvane-sounds DIR: synthesises every sound of the game into DIR/NAME.wav.
#include <future>
#include <iostream>

#include <QDir>

#include "catalogue.h"
#include "wav_writer.h"

int main(int argc, char** argv) {
    // A leading dash is refused, so a mistyped option does not become a folder.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: quelvane-sounds DIR\n";
        return 2;
    }
    const QString folder = QFile::decodeName(argv[1]);
    QDir().mkpath(folder);

    std::vector<std::future<void>> jobs;
    for (const shell::SoundAsset& asset : shell::kSoundAssets) {
        const QString path = folder + '/' + QString::fromUtf8(asset.name) + ".wav";
        // The lambda copies the path and the asset, because the job may outlive this turn of the
        // loop.
        jobs.push_back(std::async(std::launch::async, [=] { sound::writeWav(path, sound::make(asset.sound)); }));
    }
    try {
        // get() rethrows what its job threw. The other futures still wait for their jobs when
        // `jobs` is destroyed.
        for (std::future<void>& job : jobs) job.get();
    } catch (const std::exception& error) {
        std::cerr << "quelvane-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
