#pragma once
// A fresh stat model in a scene, with every notification it raises recorded in order.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ManagersScene.h"

class StatsFixture : public ::testing::Test {
protected:
    StatsFixture() { Listen(); }

    // A new scene load, listened to afresh.
    void Fresh()
    {
        world.Reload();
        changed.clear();
        critical.clear();
        Listen();
    }

    game::StatManager& stats() { return *world.stats; }

    ManagersScene world;
    engine::ConnectionList connections;
    std::vector<std::pair<std::string, int>> changed;
    std::vector<std::string> critical;

private:
    void Listen()
    {
        connections.DisconnectAll();
        connections += stats().OnStatChanged.Connect(
            [this](const std::string& key, int delta) { changed.emplace_back(key, delta); });
        connections += stats().OnStatCritical.Connect([this](const std::string& key) { critical.push_back(key); });
    }
};
