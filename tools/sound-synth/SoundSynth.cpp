/*
 * Turns JSON sound recipes into WAV files. RenderFolder parses each recipe, hands it to Render,
 * passes the samples to EncodeWav and writes the bytes. Render builds one mix of doubles:
 * ReadTimbre turns a voice or track into settings, and AddNote adds each note on top of what the
 * mix already holds. Levels in the mix are relative, because Render scales the whole to the wanted
 * peak once every note is in. A running seed passes through the voices and then the tracks, so
 * their order in the recipe changes the noise.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace SoundSynth
{
namespace
{
using nlohmann::json;

// Times are in seconds; Sustain is a level, where 1 is the top of the attack.
struct Envelope
{
    double Attack = 0.005;
    double Decay = 0.0;
    double Sustain = 1.0;
    double Release = 0.05;

    // Level at t seconds into a note held for `hold` seconds (the release follows the hold).
    [[nodiscard]] double At(double t, double hold) const
    {
        // Level while the note is held. With Attack 0.01, Decay 0.1 and Sustain 0.5, u = 0.06
        // gives 1 - 0.5 * 0.05 / 0.1 = 0.75. A Decay of 0 never reaches its division, since the
        // second test then matches nothing.
        auto held = [this](double u)
        {
            if (u < Attack)
            {
                return u / Attack;
            }
            if (u < Attack + Decay)
            {
                return 1.0 - (1.0 - Sustain) * (u - Attack) / Decay;
            }
            return Sustain;
        };
        if (t < 0.0)
        {
            return 0.0;
        }
        if (t < hold)
        {
            return held(t);
        }
        if (t < hold + Release)
        {
            // The release starts from the level reached at the end of the hold, not from Sustain,
            // so a note shorter than its attack does not jump. With Attack 0.01 and hold 0.005 it
            // fades from 0.5.
            return held(hold) * (1.0 - (t - hold) / Release);
        }
        return 0.0;
    }
};

enum class Wave
{
    Sine,
    Square,
    Triangle,
    Saw,
    Noise,
};

// The sound of one voice or one track's notes: waveform, filters, envelope and loudness.
struct Timbre
{
    Wave Shape = Wave::Sine;
    double Volume = 0.5;
    // Share of each period a square wave spends at +1.
    double Duty = 0.5;
    // Both filter cutoffs are in Hz, and 0 turns the filter off.
    double Lowpass = 0.0;
    double Highpass = 0.0;
    double Glide = 1.0; // end frequency / start frequency over the note
    uint32_t Seed = 1;
    Envelope Level;
};

// The fallback covers a missing key only; a key that is present with another type, null included,
// throws.
double Number(const json& object, const char* key, double fallback)
{
    if (!object.contains(key))
    {
        return fallback;
    }
    const json& value = object.at(key);
    if (!value.is_number())
    {
        throw std::runtime_error(std::string("'") + key + "' must be a number");
    }
    return value.get<double>();
}

Timbre ReadTimbre(const json& object)
{
    Timbre timbre;
    static const std::pair<const char*, Wave> kWaves[] = {
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle},
        {"saw", Wave::Saw},   {"noise", Wave::Noise},
    };
    const std::string wave = object.value("wave", std::string("sine"));
    // An unknown name has to stop here, or a misspelt wave would quietly play as the default sine.
    const auto* found =
        std::find_if(std::begin(kWaves), std::end(kWaves), [&](const auto& w) { return wave == w.first; });
    if (found == std::end(kWaves))
    {
        throw std::runtime_error("unknown wave '" + wave + "'");
    }
    timbre.Shape = found->second;
    timbre.Volume = Number(object, "volume", timbre.Volume);
    timbre.Duty = Number(object, "duty", timbre.Duty);
    timbre.Lowpass = Number(object, "lowpass", timbre.Lowpass);
    timbre.Highpass = Number(object, "highpass", timbre.Highpass);
    timbre.Glide = Number(object, "glide", timbre.Glide);
    timbre.Seed = static_cast<uint32_t>(Number(object, "seed", timbre.Seed));
    // Attack and Release are divisors in Envelope::At, so they are kept at 0.1 ms or more.
    timbre.Level.Attack = std::max(1e-4, Number(object, "attack", timbre.Level.Attack));
    timbre.Level.Decay = std::max(0.0, Number(object, "decay", timbre.Level.Decay));
    timbre.Level.Sustain = Number(object, "sustain", timbre.Level.Sustain);
    timbre.Level.Release = std::max(1e-4, Number(object, "release", timbre.Level.Release));
    return timbre;
}

// A small linear congruential generator: the noise must not depend on the standard library's engines.
class Noise
{
public:
    explicit Noise(uint32_t seed) : _state(seed * 2654435761u + 1u) {}
    double Next()
    {
        _state = _state * 1664525u + 1013904223u;
        // The top 24 bits of the state divided by 2^23 span 0 to just under 2, so the result lies
        // in [-1, 1).
        return static_cast<double>(_state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    uint32_t _state;
};

double Oscillator(Wave wave, double phase, double duty)
{
    // Only the fraction of the phase counts, in periods: 2.25 and 0.25 give the same sample.
    const double p = phase - std::floor(phase);
    switch (wave)
    {
    case Wave::Sine:
        return std::sin(2.0 * std::numbers::pi * p);
    case Wave::Square:
        return p < duty ? 1.0 : -1.0;
    case Wave::Triangle:
        // Rises from -1 at p = 0 to 1 at p = 0.5, then falls back; both halves give 1 where they
        // meet.
        return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    default:
        return 2.0 * p - 1.0; // saw
    }
}

// Adds one note (frequency glides exponentially from `frequency` by the timbre's glide) into the mix.
void AddNote(std::vector<double>& mix, int rate, const Timbre& timbre, double start, double hold, double frequency,
             uint32_t noiseSeed)
{
    const double span = hold + timbre.Level.Release;
    const auto first = static_cast<size_t>(std::max(0.0, std::floor(start * rate)));
    const auto count = static_cast<size_t>(std::ceil(span * rate));
    // Notes may come in any order and overlap, so the mix only ever grows here and keeps what it
    // holds.
    if (mix.size() < first + count)
    {
        mix.resize(first + count, 0.0);
    }
    Noise noise(noiseSeed);
    const double dt = 1.0 / rate;
    // Coefficient of a one-pole filter: 1000 Hz at a rate of 22050 gives about 0.25. With no
    // lowpass it is 1, which makes low equal to x and passes the sample unchanged.
    const double lowA = timbre.Lowpass > 0.0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * timbre.Lowpass * dt) : 1.0;
    const double highA = timbre.Highpass > 0.0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * timbre.Highpass * dt) : 0.0;
    // The glide multiplies the frequency by the same ratio every sample of the hold.
    const auto holdSamples = std::max<size_t>(1, static_cast<size_t>(std::ceil(hold * rate)));
    // For a glide of 0.5 over 4000 samples, 4000 multiplications by this step halve the frequency.
    // The minimum of one sample keeps the exponent finite when hold is 0.
    const double step = std::pow(timbre.Glide, 1.0 / static_cast<double>(holdSamples));
    double f = frequency;
    double phase = 0.0;
    double low = 0.0;
    double slow = 0.0;
    for (size_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * dt;
        double x = timbre.Shape == Wave::Noise ? noise.Next() : Oscillator(timbre.Shape, phase, timbre.Duty);
        // Adding up the phase sample by sample keeps the wave continuous while f changes;
        // computing it as f * t would make it jump during a glide.
        phase += f * dt;
        // After the hold the frequency stays at its end value through the release.
        if (i < holdSamples)
        {
            f *= step;
        }
        low += lowA * (x - low);
        x = low;
        if (highA > 0.0)
        {
            // slow follows the low frequencies, and taking it away leaves the high ones.
            slow += highA * (x - slow);
            x -= slow;
        }
        mix[first + i] += x * timbre.Volume * timbre.Level.At(t, hold);
    }
}

// "A4" → 440 Hz; sharps with '#', flats with 'b'.
double NoteFrequency(const std::string& name)
{
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
    {
        throw std::runtime_error("bad note '" + name + "'");
    }
    int semitone = kSteps[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && (name[i] == '#' || name[i] == 'b'))
    {
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    // At least one digit must follow the letter and sign, and nothing else may, so "C" and "C-1"
    // are both rejected.
    if (i >= name.size() || name.find_first_not_of("0123456789", i) != std::string::npos)
    {
        throw std::runtime_error("bad note '" + name + "'");
    }
    const int octave = std::stoi(name.substr(i));
    // A4 gives 5 * 12 + 9 = 69, the 440 Hz reference; C4 gives 60, about 261.6 Hz. Cb4 has
    // semitone -1 and so lands on 59, the same as B3.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Empty parts are dropped, so repeated separators do no harm.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : text)
    {
        if (c == separator)
        {
            if (!current.empty())
            {
                parts.push_back(current);
            }
            current.clear();
        }
        else
        {
            current += c;
        }
    }
    if (!current.empty())
    {
        parts.push_back(current);
    }
    return parts;
}

// A track: "notes" is a line of tokens "pitch[:beats]", where pitch is a note ("C4"), a chord ("C4+E4+G4"),
// "x" (a hit at the track's "freq") or "-" (a rest); beats default to 1.
double AddTrack(std::vector<double>& mix, int rate, const json& track, double beat, int repeat, uint32_t& seed)
{
    const Timbre timbre = ReadTimbre(track);
    const double gate = Number(track, "gate", 0.9);
    const double hitFrequency = Number(track, "freq", 100.0);
    std::string notes = track.value("notes", std::string());
    std::replace(notes.begin(), notes.end(), '\n', ' ');
    const auto tokens = Split(notes, ' ');
    double time = 0.0;
    for (int pass = 0; pass < repeat; ++pass)
    {
        for (const auto& token : tokens)
        {
            const auto colon = token.find(':');
            const std::string pitch = token.substr(0, colon);
            const double beats = colon == std::string::npos ? 1.0 : std::stod(token.substr(colon + 1));
            // At 120 bpm a beat is 0.5 s, so "C4:0.5" takes 0.25 s and, with the default gate, is
            // held for 0.225 s.
            const double length = beats * beat;
            if (pitch != "-")
            {
                for (const auto& note : Split(pitch, '+'))
                {
                    const double f = note == "x" ? hitFrequency : NoteFrequency(note);
                    // The notes of a chord share one start time; the rising seed gives each its
                    // own noise.
                    AddNote(mix, rate, timbre, time, length * gate, f, ++seed);
                }
            }
            time += length;
        }
    }
    // Excludes the release of the last note, unlike the end Render works out for a voice.
    return time;
}
} // namespace

Rendered Render(const json& recipe)
{
    Rendered sound;
    sound.SampleRate = static_cast<int>(Number(recipe, "rate", 22050));
    if (sound.SampleRate < 8000 || sound.SampleRate > 48000)
    {
        throw std::runtime_error("'rate' must be between 8000 and 48000");
    }
    std::vector<double> mix;
    double end = 0.0;
    uint32_t seed = static_cast<uint32_t>(Number(recipe, "seed", 7));
    for (const auto& voice : recipe.value("voices", json::array()))
    {
        Timbre timbre = ReadTimbre(voice);
        if (voice.contains("freqEnd"))
        {
            // Replaces any "glide" of the voice: 400 Hz to 100 Hz gives 0.25. The default of 440
            // must match the one passed to AddNote below.
            timbre.Glide = Number(voice, "freqEnd", 0.0) / Number(voice, "freq", 440.0);
        }
        const double start = Number(voice, "start", 0.0);
        const double hold = Number(voice, "duration", 0.1);
        AddNote(mix, sound.SampleRate, timbre, start, hold, Number(voice, "freq", 440.0), timbre.Seed + ++seed);
        end = std::max(end, start + hold + timbre.Level.Release);
    }
    if (recipe.contains("tracks"))
    {
        const double beat = 60.0 / Number(recipe, "bpm", 120.0);
        const int repeat = static_cast<int>(Number(recipe, "repeat", 1));
        for (const auto& track : recipe.at("tracks"))
        {
            end = std::max(end, AddTrack(mix, sound.SampleRate, track, beat, repeat, seed));
        }
    }
    // A looping piece ends exactly where its bars end; a release past the end is cut.
    end = Number(recipe, "length", end);
    if (end <= 0.0)
    {
        throw std::runtime_error("the recipe makes no sound");
    }
    // Cuts or pads with silence before the peak is measured, so a part that is cut off has no say
    // in the loudness.
    mix.resize(static_cast<size_t>(std::ceil(end * sound.SampleRate)), 0.0);
    double peak = 0.0;
    for (double x : mix)
    {
        peak = std::max(peak, std::abs(x));
    }
    if (peak <= 0.0)
    {
        throw std::runtime_error("the recipe makes no sound");
    }
    // The peak is above 0 here, so the division holds. With the default 0.8 the loudest sample
    // becomes 26214, whatever the volumes add up to.
    const double scale = Number(recipe, "peak", 0.8) / peak;
    sound.Samples.reserve(mix.size());
    for (double x : mix)
    {
        const double v = std::clamp(x * scale, -1.0, 1.0) * 32767.0;
        sound.Samples.push_back(static_cast<int16_t>(std::nearbyint(v)));
    }
    return sound;
}

std::vector<uint8_t> EncodeWav(const Rendered& sound)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + sound.Samples.size() * 2);
    auto text = [&bytes](const char* s)
    {
        for (int i = 0; i < 4; ++i)
        {
            bytes.push_back(static_cast<uint8_t>(s[i]));
        }
    };
    auto u32 = [&bytes](uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
        {
            // Shifting writes the lowest byte first, as WAV needs, on a machine of any byte order.
            bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    };
    auto u16 = [&bytes](uint16_t v)
    {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    };
    const auto dataSize = static_cast<uint32_t>(sound.Samples.size() * 2);
    const auto rate = static_cast<uint32_t>(sound.SampleRate);
    text("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 of header. 22050 samples give
    // 44100 and 44136.
    u32(36 + dataSize);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample.
    u32(rate * 2);
    u16(2);
    u16(16);
    text("data");
    u32(dataSize);
    for (int16_t sample : sound.Samples)
    {
        u16(static_cast<uint16_t>(sample));
    }
    return bytes;
}

std::vector<std::string> RenderFolder(const std::filesystem::path& recipes, const std::filesystem::path& output)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(recipes))
    {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
        {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting fixes the order of the work and of the returned
    // names.
    std::sort(files.begin(), files.end());
    std::filesystem::create_directories(output);
    std::vector<std::string> names;
    for (const auto& file : files)
    {
        const std::string name = file.stem().string();
        std::ifstream in(file);
        std::vector<uint8_t> wav;
        try
        {
            wav = EncodeWav(Render(json::parse(in)));
        }
        catch (const std::exception& e)
        {
            // Adds the recipe's file name and ends the whole run; sounds written before it stay in
            // place.
            throw std::runtime_error(file.filename().string() + ": " + e.what());
        }
        const auto target = output / (name + ".wav");
        const auto temporary = output / (name + ".wav.tmp");
        {
            // The inner block closes the stream before the rename below, which replaces an
            // existing target.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
            if (!out)
            {
                throw std::runtime_error("could not write " + target.string());
            }
        }
        std::filesystem::rename(temporary, target);
        names.push_back(name);
    }
    return names;
}
} // namespace SoundSynth
