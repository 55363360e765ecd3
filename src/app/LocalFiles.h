/*
 * Hands one folder path to each of the run's local stores, so that a single choice of folder
 * decides where they all work; the user data alone also takes the secret store, which is passed by
 * reference.
 */
#pragma once

#include "PersistentData/CardBackStyles.h"
#include "PersistentData/ImagesPreset.h"
#include "PersistentData/PlayerDataLoader.h"
#include "PersistentData/UserDataLoader.h"

#include <QString>

namespace vellomar {

/// The local files of one data folder.
struct LocalFiles {
    LocalFiles(const QString& folder, SecretStore& secrets)
        : folder(folder)
        , userData(folder, secrets)
        , playerData(folder)
        , prevGame(folder)
        , cardBackStyles(folder)
        , imagesPresets(folder)
    {
    }

    QString folder;
    UserDataLoader userData;
    PlayerDataLoader playerData;
    PrevGameDataLoader prevGame;
    CardBackStyles cardBackStyles;
    PersistentData::ImagesPreset imagesPresets;
};

} // namespace vellomar
