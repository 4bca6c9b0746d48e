#pragma once

#include <memory>
#include <vector>

#include "frame/profile/AchievementSaveData.h"

namespace gridlash {

using AchievementRecords = std::vector<std::shared_ptr<AchievementSaveData>>;

/// Where the progress on achievements is kept between runs.
class IAchievementsSaveLoadService {
public:
    virtual ~IAchievementsSaveLoadService() = default;

    virtual void Save(const AchievementRecords& records) = 0;
    virtual void Load(AchievementRecords& records) = 0;
};

/// Keeps it in the profile. The records are shared, so any save of the profile includes their changes.
class AchievementsSaveLoadService : public IAchievementsSaveLoadService {
public:
    void Save(const AchievementRecords& records) override;
    void Load(AchievementRecords& records) override;
};

}  // namespace gridlash
