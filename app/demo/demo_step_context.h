#pragma once

class DemoController;
class Repositories;

/**
 * What a tour step's actions, clean-up hooks and body functions receive: the demo controller and the
 * repositories. A fresh one is built for each step entry, each Next, each clean-up and each bubble
 * build; it holds nothing of its own.
 */
class DemoStepContext {
public:
    DemoStepContext(DemoController* controller, Repositories* repositories)
        : m_controller(controller)
        , m_repositories(repositories)
    {
    }

    [[nodiscard]] DemoController* controller() const { return m_controller; }
    [[nodiscard]] Repositories* repositories() const { return m_repositories; }

private:
    DemoController* m_controller;
    Repositories* m_repositories;
};
