/*
 * Simulates particles and draws a snapshot of them. `Play` starts the emission and throws the
 * burst; `Simulate`, called by `OnUpdate` or from outside, moves, removes and emits. It works on
 * `_particles` and copies them to `_shown` when a look is due, and `Draw` reads only that copy.
 */
#include "engine/graphics/particle_system.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/shape.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/frame_time.h"
#include "engine/platform/random.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr size_t MostParticles = 2000;
constexpr float FadingShare = 0.3f;
constexpr Vec2 ConfettiShape{1, 0.55f};

float Within(Vec2 range) {
    return random::Range(range.x, range.y);
}

}  // namespace

void ParticleSystem::Play() {
    // Without a rate there is only the burst. Particles still in flight are kept, and the burst
    // joins them.
    _isEmitting = _rate > 0;
    _elapsed = 0;
    for (int i = 0; i < _burst; ++i) Emit();
}

void ParticleSystem::Simulate(float seconds) {
    if (!IsPlaying()) return;
    for (Particle& particle : _particles) {
        // The exponential makes the slowing independent of the frame rate: two short steps brake
        // as much as one of their total length. Positive gravity pulls toward lower y.
        particle.Velocity = particle.Velocity * std::exp(-_drag * seconds) - Vec2{0, _gravity * seconds};
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    // Removing the dead first frees places under the limit for the particles emitted below.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    if (_isEmitting) {
        // The fraction is carried over. At a rate of 24 and steps of 1/16 s, 1.5 is owed: one is
        // emitted and 0.5 kept, and the next step emits two.
        for (_owed += _rate * seconds; _owed >= 1; --_owed) Emit();
        _elapsed += seconds;
        _isEmitting = _duration <= 0 || _elapsed < _duration;
    }
    // The last particle is not to linger until the next look.
    if (!_pace.IsDue(FollowsGameTime ? frame_time::Time() : frame_time::UnscaledTime()) && IsPlaying())
        return;
    _shown = _particles;
    Redraw();
}

void ParticleSystem::Emit() {
    // A particle over the limit is dropped, not postponed, as the caller counts it as emitted.
    if (_particles.size() >= MostParticles) return;
    const Vec2 position = Object().LocalRect().At({Within({0, 1}), Within({0, 1})});
    const Vec2 heading = Affine::Placing(Vec2(0), Vec2(1), Within(_direction)).X;
    const Color tint =
        _colors.empty() ? Color::White() : _colors[random::Range(0, static_cast<int>(_colors.size()))];
    _particles.push_back({position, heading * Within(_speed), Within(_particleSize),
                          _spin > 0 ? Within({0, 360}) : 0, Within({-_spin, _spin}), Within(_life), 0, tint});
}

void ParticleSystem::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Value("sprite", _sprite);
    bind.Value("colors", _colors);
    bind.Value("burst", _burst);
    bind.Value("rate", _rate);
    bind.Value("duration", _duration);
    bind.Value("gravity", _gravity);
    bind.Value("drag", _drag);
    bind.Value("spin", _spin);
    bind.Value("play", _playsOnEnable);
    if (float rate = 0; bind.Value("drawRate", rate)) _pace = Pace(rate);
    bind.Value("life", _life);
    bind.Value("speed", _speed);
    bind.Value("direction", _direction);
    bind.Value("particleSize", _particleSize);
}

void ParticleSystem::Draw(Painter& painter) {
    if (_shown.empty()) return;
    const float density = Density(painter);
    const Vec2 proportions = _sprite ? _sprite->Size() / _sprite->Size().x : ConfettiShape;
    // All particles share one picture, made for the largest size in the range; smaller ones scale
    // it down. Confetti of size 24 at density 2 gives 48 by 26.4, rounded and enlarged to 49 by
    // 27.
    const Vec2 pixelSize = Rounded(proportions * _particleSize.y * density) + 1.f;
    const Region region = _sprite ? _sprite->RegionFor(pixelSize)
                                  : RasterizeShape({_particleSize.y / 6}, pixelSize, density).Pixels;
    // Each particle's transform builds on this copy; building on the painter's own would pile them
    // up.
    const Affine toPixels = painter.ToPixels;
    for (const Particle& particle : _shown) {
        // Full until 70% of the life has passed, then falling evenly: at 85% it is 0.15 / 0.3 =
        // 0.5.
        const float opacity = std::min(1.f, (1 - particle.Age / particle.Life) / FadingShare);
        painter.ToPixels = toPixels * Affine::Placing(particle.Position, Vec2(particle.Size), particle.Angle);
        painter.Quad(Rect::Around(Vec2(0), proportions), region,
                     ShownColor() * particle.Tint.WithAlpha(opacity));
        painter.EndPart();
    }
}

void ParticleSystem::OnEnable() {
    Graphic::OnEnable();
    // Clearing must come before `Play`, or the burst would be lost.
    _particles.clear();
    _shown.clear();
    if (_playsOnEnable) Play();
}

void ParticleSystem::OnUpdate() {
    if (FollowsGameTime) Simulate(frame_time::Delta());
}

}  // namespace tallygrid
