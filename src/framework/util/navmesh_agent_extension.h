#pragma once

namespace tallygrid {

// How far a walker still has to go along its path, and how far short of the goal it stops.
struct NavMeshAgent {
    float RemainingDistance = 0;
    float StoppingDistance = 0;
};

// Questions about a walker's progress.
class NavmeshAgentExtension {
public:
    static constexpr float ArrivalMargin = 0.5f;

    static bool IsArrive(const NavMeshAgent& agent) {
        return agent.RemainingDistance <= agent.StoppingDistance + ArrivalMargin;
    }
};

}  // namespace tallygrid
