/*
 * EngineFixture owns an engine and advances it frame by frame, while StepRecorder components write
 * their lifecycle calls to a log owned by the test. Recorders sharing one log show the order of
 * calls between elements as well as within one.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

// An engine with an empty world, stepped at a fixed 60 frames per second.
class EngineFixture {
public:
    explicit EngineFixture(engine::EngineConfig config = {}) : engineInstance(std::move(config)) {}
    engine::Engine& Eng() { return engineInstance; }
    void Step(int frames = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) engineInstance.RunFrame(dt);
    }
    void StepSeconds(float seconds, float dt = 1.0f / 60) {
        // Adding 0.5 rounds to the nearest frame, so 0.5 s gives 30 frames even if the division
        // falls just short of 30.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        Step(frames, dt);
    }

private:
    engine::Engine engineInstance;
};

// Records every lifecycle step it receives into a shared log as "name:Step".
class StepRecorder : public engine::Component {
public:
    // The log is borrowed and must outlive the component, because OnDestroy writes to it too.
    StepRecorder(std::string name_, std::vector<std::string>* log_) : name(std::move(name_)), log(log_) {}
    std::string name;

protected:
    void Awake() override { log->push_back(name + ":Awake"); }
    void OnEnable() override { log->push_back(name + ":OnEnable"); }
    void Start() override { log->push_back(name + ":Start"); }
    void Update() override { log->push_back(name + ":Update"); }
    void OnDisable() override { log->push_back(name + ":OnDisable"); }
    void OnDestroy() override { log->push_back(name + ":OnDestroy"); }

private:
    std::vector<std::string>* log;
};
