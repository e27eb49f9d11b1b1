#pragma once
// A fresh stat model in a scene, next to the clock, with every notification it raises
// recorded in order.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TestScene.h"
#include "core/StatManager.h"
#include "core/TimeManager.h"

class StatsFixture : public ::testing::Test {
protected:
    StatsFixture() { Fresh(); }

    // A new scene load, listened to afresh.
    void Fresh()
    {
        _stats = world.Build<game::TimeManager, game::StatManager>().GetComponent<game::StatManager>();
        changed.clear();
        critical.clear();
        connections.DisconnectAll();
        connections += stats().OnStatChanged.Connect(
            [this](const std::string& key, int delta) { changed.emplace_back(key, delta); });
        connections += stats().OnStatCritical.Connect([this](const std::string& key) { critical.push_back(key); });
    }

    game::StatManager& stats() { return *_stats; }

    TestScene world;
    engine::ConnectionList connections;
    std::vector<std::pair<std::string, int>> changed;
    std::vector<std::string> critical;

private:
    game::StatManager* _stats = nullptr;
};
