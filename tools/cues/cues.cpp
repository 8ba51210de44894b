// Writes the program's four sound cues as 16-bit mono PCM WAV files:
//   cues <folder>   ->  BOING.wav bloop_x.wav erase.wav xfilesintro.wav
// Each is synthesised here, short and distinct: a falling spring for a
// refusal, a rising blip for leaving a view, a soft sweep for exit and a
// small motif for the About view.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

void PutLE(std::ofstream& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::filesystem::path& path, const Samples& samples)
{
    const auto aside = std::filesystem::path(path).concat(".part");
    {
        std::ofstream out(aside, std::ios::binary);
        const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
        out.write("RIFF", 4);
        PutLE(out, 36 + dataBytes, 4);
        out.write("WAVEfmt ", 8);
        PutLE(out, 16, 4); // format chunk size
        PutLE(out, 1, 2); // PCM
        PutLE(out, 1, 2); // mono
        PutLE(out, kRate, 4);
        PutLE(out, kRate * 2, 4); // bytes per second
        PutLE(out, 2, 2); // block align
        PutLE(out, 16, 2); // bits per sample
        out.write("data", 4);
        PutLE(out, dataBytes, 4);
        for (double s : samples)
            PutLE(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32000))), 2);
        if (!out)
            return false;
    }
    std::filesystem::rename(aside, path);
    return true;
}

// A tone whose frequency and loudness follow the given curves of time t in [0, 1].
Samples Tone(double seconds, const std::function<double(double)>& frequency,
             const std::function<double(double)>& envelope, double harmonics = 0.3)
{
    Samples out(static_cast<size_t>(seconds * kRate));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(out.size());
        phase += 2 * kPi * frequency(t) / kRate;
        out[i] = envelope(t) * (std::sin(phase) + harmonics * std::sin(2 * phase)) / (1 + harmonics);
    }
    return out;
}

double Decay(double t, double rate) { return std::exp(-rate * t) * std::min(1.0, t * 200); }

Samples Boing()
{
    return Tone(
        0.6, [](double t) { return 180 + 260 * std::exp(-4 * t) * (1 + 0.25 * std::sin(2 * kPi * 14 * t)); },
        [](double t) { return 0.8 * Decay(t, 4); }, 0.5);
}

Samples Bloop()
{
    return Tone(
        0.18, [](double t) { return 420 + 900 * t * t; }, [](double t) { return 0.7 * Decay(t, 6); });
}

Samples Erase()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-1, 1);
    Samples out(static_cast<size_t>(0.45 * kRate));
    double low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(out.size());
        const double cutoff = 0.02 + 0.3 * (1 - t); // a falling sweep of filtered noise
        low += cutoff * (noise(random) - low);
        out[i] = 1.6 * low * std::sin(kPi * t);
    }
    return out;
}

Samples Motif()
{
    const double notes[] = {440.0, 587.33, 554.37, 587.33, 659.26, 587.33};
    Samples out;
    for (double f : notes) {
        const Samples note = Tone(
            0.28, [f](double t) { return f * (1 + 0.006 * std::sin(2 * kPi * 5 * t)); },
            [](double t) { return 0.5 * Decay(t, 3); }, 0.15);
        out.insert(out.end(), note.begin(), note.end());
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: cues <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::pair<const char*, Samples> cues[] = {
        {"BOING.wav", Boing()}, {"bloop_x.wav", Bloop()}, {"erase.wav", Erase()}, {"xfilesintro.wav", Motif()}};
    for (const auto& [name, samples] : cues) {
        if (!WriteWav(folder / name, samples)) {
            std::fprintf(stderr, "cues: cannot write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}
