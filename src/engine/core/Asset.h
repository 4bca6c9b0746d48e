#pragma once

#include <map>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Type.h"

namespace gridlash {

/// A data asset: a record read once from a JSON resource and shared by all who name that path. A record with
/// a `Check()` is refused when that throws a ContentError, which then names the file.
template <class T>
class Asset {
public:
    Asset() = default;

    static Asset Load(const std::string& path) {
        static std::map<std::string, T> loaded;
        auto entry = loaded.find(path);
        if (entry == loaded.end()) {
            const Json json = Resources::ReadJson(path);
            entry = loaded
                        .emplace(path, Within(path + ".json",
                                              [&] {
                                                  T record = FromJson<T>(json);
                                                  if constexpr (requires { record.Check(); }) record.Check();
                                                  return record;
                                              }))
                        .first;
        }
        Asset asset;
        asset.path = &entry->first;
        asset.record = &entry->second;
        return asset;
    }

    explicit operator bool() const { return record != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!record) throw ContentError("no {} asset was given", nameOfType<T>);
        return *record;
    }

    void Read(const Json& json, const ReadContext&) {
        *this = json.IsNull() ? Asset() : Load(json.AsString());
    }
    Json Write() const { return path ? Json(*path) : Json(); }

private:
    const std::string* path = nullptr;
    T* record = nullptr;
};

}  // namespace gridlash
