#pragma once

#include <vector>

#include "engine/animation/pace.h"
#include "engine/assets/asset.h"
#include "engine/graphics/graphic.h"

namespace tallygrid {

// Throws small sprites, or slips of confetti without one, from random places in its rectangle. They fade
// toward the end of their life.
//
// Attributes: sprite, colors, burst (particles at the start), rate (a second), duration (of the emission; 0
// for no end), gravity, drag, spin (degrees a second at most), play (when enabled), drawRate (the looks a
// second that it shows, as the `rate` of a loop; the particles fly on in every frame); and the ranges
// "min max" life, speed, direction (degrees, 90 is up) and particleSize.
class ParticleSystem : public Graphic {
public:
    void Play();
    // Ends the emission. What flies flies on.
    void Stop() { _isEmitting = false; }
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    // When false, only `Simulate` moves the particles.
    bool FollowsGameTime = true;
    void Simulate(float seconds);

    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Size;
        float Angle;
        float Spin;
        float Life;
        float Age;
        Color Tint;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void Emit();

    SpritePtr _sprite;
    std::vector<Color> _colors;
    int _burst = 0;
    float _rate = 0;
    float _duration = 0;
    float _gravity = 0;
    float _drag = 0;
    float _spin = 0;
    bool _playsOnEnable = false;
    Pace _pace;
    Vec2 _life{1};
    Vec2 _speed{0};
    Vec2 _direction{0, 360};
    Vec2 _particleSize{24};

    bool _isEmitting = false;
    float _elapsed = 0;
    float _owed = 0;
    std::vector<Particle> _particles;
    // As they were at the last look, which a frame drawn meanwhile for another's sake shows too.
    std::vector<Particle> _shown;
};

}  // namespace tallygrid
