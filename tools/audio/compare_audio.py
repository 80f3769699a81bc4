#!/usr/bin/env python3
"""Compares the stored clips (assets/Audio, IMA ADPCM at 32 kHz) with their 16-bit 44.1 kHz masters.

An ear's proxy, clip by clip: peak and RMS levels; the level of every third-octave band from
50 Hz to 16 kHz; the coding noise (stored minus master at the stored rate) in each band, against
the clip in that band, and against what masks it when the clip plays at LEVEL dB SPL (70 unless
told: a tablet held close, loud for a child): the threshold of hearing, or the clip itself
spread over the bands beside it (a simple model: 14 dB under a band's level, falling by 12 dB a
band upwards and 27 dB a band downwards); and what the lower rate drops, the master's energy
above 16 kHz.

    python3 tools/audio/compare_audio.py [--clips DIR] [--masters DIR] [--level DB]

Without --masters the masters are made into a temporary folder by generate_audio.py --masters.
Needs numpy and sox.
"""

import argparse
import math
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_CLIPS = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Audio"))

def decode(path, tmp):
    """The stored clip as 16-bit samples at its own rate (sox decodes it as SDL does)."""
    out = os.path.join(tmp, "decoded.wav")
    subprocess.run(["sox", path, "-e", "signed-integer", "-b", "16", out], check=True)
    return read_pcm(out)


def read_pcm(path):
    with wave.open(path, "rb") as w:
        rate = w.getframerate()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
    return data.astype(np.float64) / 32768.0, rate


def resample(path, rate, tmp):
    out = os.path.join(tmp, "resampled.wav")
    subprocess.run(["sox", "-R", "-D", path, "-r", str(rate), "-b", "16", out], check=True)
    return read_pcm(out)[0]


def bands(upper):
    centres = [1000.0 * 2.0 ** (k / 3.0) for k in range(-13, 13)]
    return [(c / 2 ** (1 / 6), c * 2 ** (1 / 6)) for c in centres if c * 2 ** (1 / 6) <= upper]


def power_spectrum(x, rate, size=4096):
    """Welch's average of Hann-windowed periodograms: power per Hz bin, and the bins' frequencies."""
    if len(x) < size:
        x = np.pad(x, (0, size - len(x)))
    window = np.hanning(size)
    hop = size // 2
    frames = [x[i:i + size] * window for i in range(0, len(x) - size + 1, hop)]
    spectrum = np.mean([np.abs(np.fft.rfft(f)) ** 2 for f in frames], axis=0) / np.sum(window ** 2)
    return spectrum, np.fft.rfftfreq(size, 1.0 / rate)


def band_levels(x, rate, edges):
    spectrum, freqs = power_spectrum(x, rate)
    # Per band the sum of its bins: a band's share of the signal's power, comparable across rates.
    scale = 2.0 * len(x) / rate / max(len(x), 1)
    return [10 * math.log10(max(np.sum(spectrum[(freqs >= lo) & (freqs < hi)]) * scale, 1e-20)) for lo, hi in edges]


def hearing_threshold(f):
    """Threshold in quiet, dB SPL (Terhardt's approximation)."""
    k = f / 1000.0
    return 3.64 * k ** -0.8 - 6.5 * math.exp(-0.6 * (k - 3.3) ** 2) + 1e-3 * k ** 4


MASK_OFFSET, MASK_UP, MASK_DOWN = 14.0, 12.0, 27.0


def masks(levels):
    """What each band's noise hides under: every band's level, spread over its neighbours."""
    out = []
    for b in range(len(levels)):
        out.append(max(level - MASK_OFFSET - (MASK_UP * (b - j) if b >= j else MASK_DOWN * (j - b))
                       for j, level in enumerate(levels)))
    return out


def db(v):
    return 20 * math.log10(max(v, 1e-12))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--clips", default=DEFAULT_CLIPS)
    parser.add_argument("--masters")
    parser.add_argument("--level", type=float, default=70.0, help="playback level of a clip's RMS, dB SPL")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        masters = args.masters
        if not masters:
            masters = os.path.join(tmp, "masters")
            subprocess.run([sys.executable, os.path.join(HERE, "generate_audio.py"), "--masters", "--out", masters],
                           check=True, stdout=subprocess.DEVNULL)
        names = sorted(n[:-4] for n in os.listdir(args.clips) if n.endswith(".wav"))
        stored_bytes = master_bytes = 0
        worst = {"level": 0.0, "band": 0.0, "noise": -200.0, "audible": -200.0, "top": -200.0}
        print("%-20s %6s %6s %7s %8s %9s %9s" % ("clip", "peak", "rms", "bands", "noise", "unmasked", ">16 kHz"))
        for name in names:
            stored_path = os.path.join(args.clips, name + ".wav")
            master_path = os.path.join(masters, name + ".wav")
            stored, rate = decode(stored_path, tmp)
            master, master_rate = read_pcm(master_path)
            stored_bytes += os.path.getsize(stored_path)
            master_bytes += os.path.getsize(master_path)
            reference = resample(master_path, rate, tmp)
            n = min(len(reference), len(stored))
            # The ends are left out of the noise: there the resampler's own edges differ.
            edge = min(256, n // 8)
            error = stored[edge:n - edge] - reference[edge:n - edge]
            edges = bands(rate / 2 * 0.999)
            master_bands = band_levels(master, master_rate, edges)
            stored_bands = band_levels(stored, rate, edges)
            signal_bands = band_levels(reference[edge:n - edge], rate, edges)
            error_bands = band_levels(error, rate, edges)
            loudest = max(master_bands)
            rms = db(np.sqrt(np.mean(master ** 2)))
            band_diff, noise, audible = 0.0, -200.0, -200.0
            spl = args.level - rms  # dBFS to dB SPL
            for (lo, hi), m, s, sig, err, mask in zip(edges, master_bands, stored_bands, signal_bands, error_bands,
                                                      masks(signal_bands)):
                hidden = max(mask + spl, hearing_threshold(math.sqrt(lo * hi)))
                audible = max(audible, err + spl - hidden)
                if m < loudest - 50:
                    continue  # nothing there to lose
                band_diff = max(band_diff, abs(s - m))
                noise = max(noise, err - sig)
            spectrum, freqs = power_spectrum(master, master_rate)
            top = 10 * math.log10(max(np.sum(spectrum[freqs > 16000]), 1e-20) / np.sum(spectrum))
            peak_diff = db(np.max(np.abs(stored))) - db(np.max(np.abs(master)))
            rms_diff = db(np.sqrt(np.mean(stored ** 2))) - rms
            print("%-20s %+6.2f %+6.2f %7.2f %+8.1f %+9.1f %+9.1f" % (name, peak_diff, rms_diff, band_diff, noise,
                                                                       audible, top))
            worst["level"] = max(worst["level"], abs(peak_diff), abs(rms_diff))
            worst["band"] = max(worst["band"], band_diff)
            worst["noise"] = max(worst["noise"], noise)
            worst["audible"] = max(worst["audible"], audible)
            worst["top"] = max(worst["top"], top)
        print("peak, rms: stored minus master, dB. bands: the largest difference of a third-octave band's level "
              "(bands within 50 dB of the loudest), dB. noise: the coding noise against the clip in the worst such "
              "band, dB. unmasked: the coding noise's band most above what masks it at %.0f dB SPL, dB (negative: "
              "masked everywhere). >16 kHz: the master's energy above 16 kHz, dB of its whole." % args.level)
        print("worst: levels %.2f dB, bands %.2f dB, noise %+.1f dB, unmasked %+.1f dB, above 16 kHz %+.1f dB"
              % (worst["level"], worst["band"], worst["noise"], worst["audible"], worst["top"]))
        print("bytes: stored %d, masters %d (%.1f %%)" % (stored_bytes, master_bytes, 100.0 * stored_bytes / master_bytes))


if __name__ == "__main__":
    main()
