#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/Audio/ as mono IMA-ADPCM WAV.

Everything is made here from sine waves, filtered noise and plucked strings;
the voices come from espeak-ng and are shaped with sox. Each clip has its own
seeded random generator, so a run always writes the same files and changing
one clip leaves the others alone.

    python3 tools/audio/generate_audio.py [--only Name ...] [--out DIR] [--masters]

Clips are made as 16-bit PCM at 44.1 kHz (the masters, which --masters writes
instead) and stored at 32 kHz in 4-bit IMA ADPCM, a quarter of the bits, which
SDL's own WAV reader decodes on every platform without another library. The
synthesis puts almost nothing above 16 kHz, so the lower rate loses nothing
that is heard; tools/audio/compare_audio.py measures the difference.

Music loops are rendered on a circular buffer (notes wrap round the end, noise
is periodic and filtered over two passes), so the loop point is seamless.
"""

import argparse
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
STORED_RATE = 32000
TAU = 2.0 * math.pi
HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Audio"))

# Loudness targets. Effects peak at -3 dBFS; music sits lower so that effects
# played over it stay clear.
EFFECT_PEAK_DB = -3.0
EFFECT_RMS_DB = -16.0
MUSIC_PEAK_DB = -5.0
MUSIC_RMS_DB = -20.0


# ---------------------------------------------------------------- basics

def seconds(n):
    return int(round(n * RATE))


def zeros(n):
    return [0.0] * n


def db_to_gain(db):
    return 10.0 ** (db / 20.0)


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def mix_into(dest, src, start, gain=1.0, wrap=False):
    """Adds src into dest from sample start; wrap folds the overhang to the head."""
    n = len(dest)
    if wrap:
        for i, v in enumerate(src):
            dest[(start + i) % n] += v * gain
    else:
        end = min(n, start + len(src))
        for i in range(max(0, start), end):
            dest[i] += src[i - start] * gain


def fade(buf, fade_in, fade_out):
    """Raised-cosine fades so that no clip starts or stops with a click."""
    n = len(buf)
    a = min(n, seconds(fade_in))
    for i in range(a):
        buf[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    r = min(n, seconds(fade_out))
    for i in range(r):
        buf[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    return buf


def peak(buf):
    return max(abs(v) for v in buf) if buf else 0.0


def rms(buf):
    return math.sqrt(sum(v * v for v in buf) / len(buf)) if buf else 0.0


def normalise(buf, peak_db, rms_db):
    """Scales to the peak target, or lower if that would make the clip too loud."""
    p, r = peak(buf), rms(buf)
    if p == 0.0:
        return buf
    gain = min(db_to_gain(peak_db) / p, db_to_gain(rms_db) / r)
    return [v * gain for v in buf]


def soft_clip(buf, knee=0.9):
    """Rounds off the rare peak that a sum of layers pushes near full scale."""
    out = []
    for v in buf:
        a = abs(v)
        if a > knee:
            a = knee + (1.0 - knee) * math.tanh((a - knee) / (1.0 - knee))
            v = math.copysign(a, v)
        out.append(v)
    return out


def write_wav(path, buf):
    frames = bytearray()
    for v in buf:
        s = int(round(max(-1.0, min(1.0, v)) * 32767.0))
        frames += struct.pack("<h", s)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def write_stored(path, buf, tmp, loop=False):
    """The clip as the game ships it: resampled by sox (linear phase, no dither, the same bytes
    on every run) and encoded as IMA ADPCM. A loop is resampled as three turns of itself and the
    middle one kept, so that the filter sees it wrap and the seam stays seamless."""
    master = os.path.join(tmp, "master.wav")
    if not loop:
        write_wav(master, buf)
        subprocess.run(["sox", "-R", "-D", master, "-r", str(STORED_RATE), "-e", "ima-adpcm", path], check=True)
        return
    write_wav(master, buf + buf + buf)
    resampled = os.path.join(tmp, "resampled.wav")
    subprocess.run(["sox", "-R", "-D", master, "-r", str(STORED_RATE), "-b", "16", resampled], check=True)
    with wave.open(resampled, "rb") as w:
        data = w.readframes(w.getnframes())
    ratio = STORED_RATE / RATE
    start, end = round(len(buf) * ratio), round(2 * len(buf) * ratio)
    turn = os.path.join(tmp, "turn.wav")
    with wave.open(turn, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(STORED_RATE)
        w.writeframes(data[2 * start:2 * end])
    subprocess.run(["sox", "-R", "-D", turn, "-e", "ima-adpcm", path], check=True)


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1 or w.getframerate() != RATE:
            raise ValueError(path + ": expected 16-bit mono at %d Hz" % RATE)
        data = w.readframes(w.getnframes())
    count = len(data) // 2
    return [s / 32768.0 for s in struct.unpack("<%dh" % count, data)]


# ---------------------------------------------------------------- filters

class Biquad:
    """Second-order filter (RBJ cookbook); coefficients may change per sample."""

    def __init__(self):
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.set(1.0, 0.0, 0.0, 0.0, 0.0)

    def set(self, b0, b1, b2, a1, a2):
        self.b0, self.b1, self.b2, self.a1, self.a2 = b0, b1, b2, a1, a2

    def _common(self, freq, q):
        freq = max(10.0, min(freq, RATE * 0.45))
        w0 = TAU * freq / RATE
        return math.cos(w0), math.sin(w0) / (2.0 * q)

    def lowpass(self, freq, q=0.707):
        c, alpha = self._common(freq, q)
        a0 = 1.0 + alpha
        self.set((1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0)
        return self

    def highpass(self, freq, q=0.707):
        c, alpha = self._common(freq, q)
        a0 = 1.0 + alpha
        self.set((1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0)
        return self

    def bandpass(self, freq, q=1.0):
        # Constant 0 dB peak gain.
        c, alpha = self._common(freq, q)
        a0 = 1.0 + alpha
        self.set(alpha / a0, 0.0, -alpha / a0, -2 * c / a0, (1 - alpha) / a0)
        return self

    def tick(self, x):
        y = self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2 - self.a1 * self.y1 - self.a2 * self.y2
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y


def filtered(buf, kind, freq, q=0.707):
    """Filters with a fixed or time-varying cut-off; freq may be a function of t."""
    f = Biquad()
    setter = getattr(f, kind)
    varying = callable(freq)
    if not varying:
        setter(freq, q)
    out = []
    for i, x in enumerate(buf):
        if varying and i % 32 == 0:
            setter(freq(i / RATE), q)
        out.append(f.tick(x))
    return out


def periodic_filtered(buf, kind, freq, q=0.707):
    """Filters a loop so that its end runs into its start without a step.

    The filter runs over the loop twice and the second pass is kept: by then
    its state at the head is the state it had at the tail. freq, when a
    function, must itself repeat over the loop.
    """
    doubled = filtered(buf + buf, kind, freq if not callable(freq) else
                       (lambda t, n=len(buf) / RATE: freq(t % n)), q)
    return doubled[len(buf):]


def noise(rng, n):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


# ---------------------------------------------------------------- instruments

def envelope_exp(n, attack, tau):
    a = max(1, seconds(attack))
    out = []
    for i in range(n):
        t = i / RATE
        e = math.exp(-max(0.0, t - attack) / tau)
        if i < a:
            e *= 0.5 - 0.5 * math.cos(math.pi * i / a)
        out.append(e)
    return out


def partials_tone(freq, dur, partials, attack=0.004, release=0.03):
    """Sum of sine partials (ratio, amplitude, decay time constant)."""
    n = seconds(dur)
    out = zeros(n)
    a = max(1, seconds(attack))
    for ratio, amp, tau in partials:
        f = freq * ratio
        if f >= RATE * 0.45:
            continue
        step = TAU * f / RATE
        k = -1.0 / (tau * RATE)
        for i in range(n):
            out[i] += amp * math.sin(step * i) * math.exp(k * i)
    for i in range(min(a, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    r = min(n, seconds(release))
    for i in range(r):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    return out


def marimba(note, dur=0.6):
    return partials_tone(midi_hz(note), dur, [(1.0, 1.0, 0.22), (3.93, 0.25, 0.05), (10.0, 0.06, 0.015)])


def glock(note, dur=1.0):
    return partials_tone(midi_hz(note), dur, [(1.0, 1.0, 0.45), (2.0, 0.25, 0.25), (2.76, 0.2, 0.12), (5.4, 0.08, 0.05)],
                         attack=0.002, release=0.08)


def bass(note, dur):
    f = midi_hz(note)
    # The upper partials let a phone speaker, which plays no real bass, imply the note.
    return partials_tone(f, dur, [(1.0, 1.0, 0.6), (2.0, 0.45, 0.4), (3.0, 0.2, 0.25), (4.0, 0.08, 0.15)],
                         attack=0.01, release=0.06)


def pluck(rng, note, dur=0.5, softness=2):
    """Karplus-Strong string: a noise burst circulating in a damped delay line."""
    period = RATE / midi_hz(note)
    # The two-point average in the loop adds half a sample of delay.
    delay = period - 0.5
    d0 = int(delay)
    fr = delay - d0
    y = [rng.uniform(-1.0, 1.0) for _ in range(d0 + 3)]
    # A softened burst sounds like a plucked nylon string rather than a scratch.
    for _ in range(softness):
        y = [(y[i] + y[i - 1]) * 0.5 for i in range(len(y))]
    n = seconds(dur)
    damp = 0.996
    for i in range(len(y), n):
        a = y[i - d0] * (1.0 - fr) + y[i - d0 - 1] * fr
        b = y[i - d0 - 1] * (1.0 - fr) + y[i - d0 - 2] * fr
        y.append(damp * 0.5 * (a + b))
    return fade(y[:n], 0.002, 0.05)


def kick(gain=1.0):
    n = seconds(0.22)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 55.0 + 110.0 * math.exp(-t / 0.03)
        phase += TAU * f / RATE
        out.append(gain * math.sin(phase) * math.exp(-t / 0.07))
    return fade(out, 0.002, 0.03)


def shaker(rng, gain=1.0, length=0.06):
    n = seconds(length)
    burst = noise(rng, n)
    burst = filtered(burst, "highpass", 6500.0, 0.8)
    burst = filtered(burst, "lowpass", 11000.0, 0.7)
    env = envelope_exp(n, 0.004, length / 4)
    return [gain * a * b for a, b in zip(burst, env)]


def clap(rng, gain=1.0):
    n = seconds(0.16)
    src = noise(rng, n)
    src = filtered(src, "bandpass", 1400.0, 1.2)
    out = []
    for i, v in enumerate(src):
        t = i / RATE
        # Three quick slaps then a short tail, as hands meet unevenly.
        e = 0.0
        for k, at in enumerate((0.0, 0.011, 0.022)):
            if t >= at:
                e = max(e, math.exp(-(t - at) / (0.006 if k < 2 else 0.035)))
        out.append(gain * v * e * 2.5)
    return fade(out, 0.001, 0.02)


def bubble(rng, base, length=0.05, gain=1.0):
    """A rising sine chirp: the sound of one bubble."""
    n = seconds(length)
    out = []
    phase = 0.0
    rise = rng.uniform(1.8, 3.0)
    for i in range(n):
        t = i / RATE
        f = base * (1.0 + (rise - 1.0) * t / length)
        phase += TAU * f / RATE
        out.append(gain * math.sin(phase) * math.exp(-t / (length * 0.4)))
    return fade(out, 0.002, 0.01)


# ---------------------------------------------------------------- music

class Song:
    """A loop of whole bars on a circular buffer."""

    def __init__(self, bpm, bars, beats_per_bar=4):
        self.beat = 60.0 / bpm
        self.beats = bars * beats_per_bar
        self.length = seconds(self.beats * self.beat)
        self.buf = zeros(self.length)

    def at(self, beat):
        return seconds(beat * self.beat)

    def add(self, beat, sig, gain):
        mix_into(self.buf, sig, self.at(beat), gain, wrap=True)

    def add_layer(self, sig, gain):
        for i, v in enumerate(sig):
            self.buf[i] += v * gain


def chord_notes(root, quality):
    return [root, root + (3 if quality == "m" else 4), root + 7]


def machine_off_loop(rng):
    # F major, I vi IV V, calm: the machine waits, the shop hums along.
    song = Song(bpm=120, bars=4)
    chords = [(53, ""), (50, "m"), (46, ""), (48, "")]
    for bar, (root, q) in enumerate(chords):
        b0 = bar * 4
        song.add(b0, bass(root, song.beat * 1.8), 0.55)
        song.add(b0 + 2, bass(root - 5, song.beat * 1.8), 0.45)
        tones = chord_notes(root + 12, q)
        pattern = [tones[0], tones[2], tones[1] + 12, tones[2], tones[0] + 12, tones[2], tones[1] + 12, tones[2]]
        for k, note in enumerate(pattern):
            song.add(b0 + k * 0.5, marimba(note, 0.5), 0.22 if k % 2 == 0 else 0.16)
        for k in range(8):
            song.add(b0 + k * 0.5 + 0.5 * (k % 2), shaker(rng, 1.0, 0.05), 0.05)
        song.add(b0, kick(), 0.35)
    melody = [(0, 1, 69), (1, 1, 72), (2, .5, 69), (2.5, .5, 67), (3, 1, 65),
              (4, 1, 74), (5, 1, 72), (6, 2, 69),
              (8, 1, 70), (9, 1, 74), (10, .5, 72), (10.5, .5, 70), (11, 1, 69),
              (12, 1, 67), (13, .5, 69), (13.5, .5, 70), (14, 2, 72)]
    for beat, length, note in melody:
        song.add(beat, glock(note + 12, max(0.6, length * song.beat + 0.4)), 0.32)
    return song.buf


def machine_on_loop(rng):
    # The same tune, busier, over a whirring motor and the slush bubbling.
    song = Song(bpm=120, bars=4)
    chords = [(53, ""), (50, "m"), (46, ""), (48, "")]
    for bar, (root, q) in enumerate(chords):
        b0 = bar * 4
        for k in range(4):
            song.add(b0 + k, bass(root if k % 2 == 0 else root + 7 - 12, song.beat * 0.9), 0.5)
            song.add(b0 + k, kick(), 0.4)
        tones = chord_notes(root + 24, q)
        arp = [tones[0], tones[1], tones[2], tones[1]]
        for k in range(16):
            song.add(b0 + k * 0.25, pluck(rng, arp[k % 4], 0.35), 0.16 if k % 4 == 0 else 0.11)
        for k in range(16):
            song.add(b0 + k * 0.25, shaker(rng, 1.0, 0.04), 0.07 if k % 2 else 0.035)
    melody = [(0, .5, 69), (.5, .5, 72), (1, .5, 77), (1.5, .5, 76), (2, 1, 74), (3, 1, 72),
              (4, .5, 74), (4.5, .5, 72), (5, .5, 69), (5.5, .5, 65), (6, 2, 69),
              (8, .5, 70), (8.5, .5, 74), (9, .5, 77), (9.5, .5, 74), (10, 1, 72), (11, 1, 70),
              (12, .5, 67), (12.5, .5, 69), (13, .5, 70), (13.5, .5, 72), (14, 1, 76), (15, 1, 79)]
    for beat, length, note in melody:
        song.add(beat, glock(note + 12, max(0.5, length * song.beat + 0.3)), 0.3)
    loop_s = song.length / RATE
    # Motor: a low buzz. Its pitch and its wobble are set to whole cycles per
    # loop, so the buzz itself wraps without a step.
    motor = zeros(song.length)
    wobble = round(4.0 * loop_s) / loop_s
    f0 = round(midi_hz(41) * loop_s) / loop_s
    for i in range(song.length):
        t = i / RATE
        ph = TAU * f0 * t
        v = math.sin(ph) + 0.5 * math.sin(2 * ph) + 0.33 * math.sin(3 * ph) + 0.25 * math.sin(4 * ph) + 0.12 * math.sin(6 * ph)
        motor[i] = v * (0.8 + 0.2 * math.sin(TAU * wobble * t))
    motor = periodic_filtered(motor, "lowpass", 700.0)
    song.add_layer(motor, 0.09)
    whirr_rate = round(8.0 * loop_s) / loop_s
    whirr = periodic_filtered(noise(rng, song.length), "bandpass",
                              lambda t: 900.0 + 250.0 * math.sin(TAU * whirr_rate * t), 3.0)
    song.add_layer(whirr, 0.12)
    for _ in range(28):
        song.add(rng.uniform(0, song.beats), bubble(rng, rng.uniform(350, 700), rng.uniform(0.03, 0.07)), 0.12)
    return song.buf


def spraying_loop(rng):
    # G major, bouncy, over a steady soft hiss of spray.
    song = Song(bpm=132, bars=4)
    chords = [(55, ""), (52, "m"), (48, ""), (50, "")]
    for bar, (root, q) in enumerate(chords):
        b0 = bar * 4
        for k in range(8):
            note = root - 12 if k % 2 == 0 else root
            song.add(b0 + k * 0.5, bass(note, song.beat * 0.45), 0.5)
        for k in (0, 2):
            song.add(b0 + k, kick(), 0.45)
        for k in (1, 3):
            song.add(b0 + k, clap(rng), 0.3)
        tones = chord_notes(root + 12, q)
        for k in (0.5, 1.5, 2.5, 3.5):
            for j, note in enumerate(tones):
                song.add(b0 + k, marimba(note + 12, 0.3), 0.08)
        for k in range(8):
            song.add(b0 + k * 0.5 + 0.25, shaker(rng, 1.0, 0.04), 0.06)
    melody = [(0, .5, 71), (.5, .5, 74), (1, .5, 79), (1.5, .25, 78), (1.75, .25, 76), (2, 1, 74), (3, .5, 71), (3.5, .5, 74),
              (4, .5, 76), (4.5, .5, 71), (5, .5, 67), (5.5, .5, 71), (6, 1.5, 76),
              (8, .5, 72), (8.5, .5, 76), (9, .5, 79), (9.5, .5, 76), (10, 1, 72), (11, .5, 74), (11.5, .5, 76),
              (12, .5, 78), (12.5, .5, 74), (13, .5, 78), (13.5, .5, 81), (14, 1, 79), (15, .5, 78), (15.5, .5, 74)]
    for beat, length, note in melody:
        song.add(beat, pluck(rng, note, max(0.35, length * song.beat + 0.2), 1), 0.38)
        song.add(beat, glock(note + 12, 0.5), 0.08)
    loop_s = song.length / RATE
    pulse = round(loop_s / song.beat) / loop_s
    hiss = periodic_filtered(noise(rng, song.length), "highpass", 4500.0, 0.7)
    hiss = periodic_filtered(hiss, "lowpass", 9000.0, 0.7)
    for i in range(song.length):
        hiss[i] *= 0.75 + 0.25 * math.cos(TAU * pulse * i / RATE)
    song.add_layer(hiss, 0.1)
    return song.buf


# ---------------------------------------------------------------- effects

def button_press(rng):
    # A bubble that pops upward: quick rising sine, fast soft decay.
    n = seconds(0.13)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 420.0 + 780.0 * (1.0 - math.exp(-t / 0.018))
        phase += TAU * f / RATE
        e = math.exp(-t / 0.03)
        out.append(e * (math.sin(phase) + 0.18 * math.sin(2 * phase)))
    return fade(out, 0.002, 0.03)


def delete(rng):
    # Falling whoosh with a soft falling tone beneath it.
    dur = 0.42
    n = seconds(dur)
    src = noise(rng, n)
    swept = filtered(src, "bandpass", lambda t: 3200.0 * (0.08 ** (t / dur)), 2.2)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        env = math.sin(math.pi * min(1.0, t / dur)) ** 1.5
        f = 720.0 * (0.3 ** (t / dur))
        phase += TAU * f / RATE
        out.append(env * (1.6 * swept[i] + 0.22 * math.sin(phase)))
    return fade(out, 0.01, 0.05)


def drink(rng):
    # Steady sipping: breathy resonant noise pulsing like liquid up a straw,
    # sprinkled with little bubbles.
    dur = 1.0
    n = seconds(dur)
    src = noise(rng, n)
    centre = lambda t: 1100.0 + 350.0 * math.sin(TAU * 3.1 * t) + 200.0 * math.sin(TAU * 7.3 * t + 1.0)
    air = filtered(src, "bandpass", centre, 5.0)
    air = filtered(air, "lowpass", 3500.0)
    gulp_times = []
    t = 0.05
    while t < dur - 0.1:
        gulp_times.append(t)
        t += rng.uniform(0.07, 0.13)
    out = zeros(n)
    for i in range(n):
        tt = i / RATE
        g = 0.25
        for at in gulp_times:
            d = tt - at
            if 0.0 <= d < 0.12:
                g += 0.75 * math.sin(math.pi * d / 0.12) ** 2
        out[i] = air[i] * g * 3.0
    for at in gulp_times:
        if rng.random() < 0.8:
            mix_into(out, bubble(rng, rng.uniform(280, 520), rng.uniform(0.025, 0.05)), seconds(at + 0.03), 0.35)
    return fade(out, 0.06, 0.15)


def freeze(rng):
    # Frost spreading: a swelling icy breath, many tiny glints and a light crackle.
    dur = 1.2
    n = seconds(dur)
    out = zeros(n)
    breath = filtered(noise(rng, n), "highpass", 5000.0, 0.7)
    breath = filtered(breath, "lowpass", 10000.0, 0.7)
    for i in range(n):
        t = i / RATE
        e = (t / 0.25) if t < 0.25 else math.exp(-(t - 0.25) / 0.35)
        out[i] += breath[i] * e * 0.12
    scale = [84, 88, 91, 93, 96, 100, 103, 105, 108]
    for k in range(34):
        at = dur * 0.75 * (rng.random() ** 1.6)
        note = rng.choice(scale)
        glint = partials_tone(midi_hz(note), 0.3, [(1.0, 1.0, rng.uniform(0.05, 0.12)), (2.01, 0.3, 0.04)],
                              attack=0.002, release=0.02)
        mix_into(out, glint, seconds(at), 0.18 * (1.0 - at / dur))
    # A descending chime to say "frozen".
    for k, note in enumerate((96, 91, 88, 84)):
        mix_into(out, glock(note, 0.6), seconds(0.12 + 0.09 * k), 0.3)
    for k in range(60):
        at = rng.uniform(0.05, dur * 0.85)
        tick = [rng.uniform(-1, 1) * math.exp(-j / 25.0) for j in range(seconds(0.004))]
        tick = filtered(tick, "bandpass", rng.uniform(2500, 5000), 2.0)
        mix_into(out, tick, seconds(at), 0.5 * (1.0 - at / dur))
    return fade(out, 0.005, 0.2)


def machine_lever(rng):
    # A heavy handle: a low clunk, then the latch clicks home with a short ring.
    dur = 0.45
    n = seconds(dur)
    out = zeros(n)
    phase = 0.0
    thump = []
    for i in range(seconds(0.15)):
        t = i / RATE
        f = 70.0 + 120.0 * math.exp(-t / 0.02)
        phase += TAU * f / RATE
        thump.append(math.sin(phase) * math.exp(-t / 0.045))
    mix_into(out, thump, 0, 0.9)
    body = filtered(noise(rng, seconds(0.08)), "lowpass", 500.0)
    mix_into(out, [v * math.exp(-i / (0.02 * RATE)) for i, v in enumerate(body)], 0, 1.4)
    at = seconds(0.13)
    click = filtered(noise(rng, seconds(0.03)), "bandpass", 3200.0, 2.5)
    mix_into(out, [v * math.exp(-i / (0.005 * RATE)) for i, v in enumerate(click)], at, 1.6)
    ring = partials_tone(1180.0, 0.25, [(1.0, 1.0, 0.05), (2.41, 0.6, 0.035), (3.73, 0.3, 0.02)], attack=0.001, release=0.03)
    mix_into(out, ring, at, 0.12)
    return fade(out, 0.002, 0.05)


def slurp(rng, dur, sweep, rattle, bursts, squeak):
    """The last drops up the straw: air and liquid rattling through, rising."""
    n = seconds(dur)
    src = noise(rng, n)
    centre = lambda t: sweep[0] * (sweep[1] / sweep[0]) ** (t / dur)
    air = filtered(src, "bandpass", centre, 4.0)
    out = zeros(n)
    jitter = [rng.uniform(0.5, 1.0) for _ in range(int(rattle * dur) + 2)]
    for i in range(n):
        t = i / RATE
        # Bursts: each a rounded swell.
        g = 0.0
        for start, end in bursts:
            if start <= t < end:
                g = math.sin(math.pi * (t - start) / (end - start)) ** 0.7
        k = int(t * rattle)
        r = 0.5 + 0.5 * math.sin(TAU * rattle * t) ** 2
        out[i] = air[i] * g * (0.35 + 0.65 * r * jitter[k]) * 3.2
    for _ in range(int(dur * 14)):
        at = rng.uniform(0.02, dur - 0.08)
        mix_into(out, bubble(rng, rng.uniform(300, 800), rng.uniform(0.02, 0.045)), seconds(at), 0.22)
    if squeak:
        phase = 0.0
        start = seconds(dur - 0.22)
        for i in range(seconds(0.2)):
            t = i / RATE
            f = 500.0 + 900.0 * (t / 0.2) ** 1.5
            phase += TAU * f / RATE
            out[start + i] += 0.18 * math.sin(phase) * math.sin(math.pi * t / 0.2)
    return fade(out, 0.01, 0.06)


def slurp0(rng):
    return slurp(rng, 0.62, (600.0, 2400.0), 22.0, [(0.0, 0.6)], squeak=False)


def slurp1(rng):
    return slurp(rng, 0.78, (700.0, 1900.0), 28.0, [(0.0, 0.3), (0.34, 0.76)], squeak=False)


def slurp2(rng):
    return slurp(rng, 0.55, (800.0, 2000.0), 18.0, [(0.0, 0.45)], squeak=True)


def start_spraying(rng):
    # "Pssht": a tiny pop as the nozzle opens, then a bright hiss that dulls away.
    dur = 0.55
    n = seconds(dur)
    src = noise(rng, n)
    hiss = filtered(src, "highpass", 2200.0, 0.7)
    hiss = filtered(hiss, "lowpass", lambda t: 11000.0 * (0.4 ** (t / dur)), 0.7)
    out = []
    for i in range(n):
        t = i / RATE
        e = min(1.0, t / 0.012) * math.exp(-t / 0.22)
        out.append(hiss[i] * e)
    pop = []
    phase = 0.0
    for i in range(seconds(0.04)):
        t = i / RATE
        phase += TAU * (260.0 - 1500.0 * t) / RATE
        pop.append(math.sin(phase) * math.exp(-t / 0.01))
    mix_into(out, pop, 0, 0.25)
    return fade(out, 0.002, 0.08)


def undo(rng):
    # A blip played backwards: it swells while sliding up, then stops softly.
    dur = 0.28
    top = 0.2
    n = seconds(dur)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 520.0 + 260.0 * min(1.0, t / top)
        phase += TAU * f / RATE
        e = math.exp((t - top) / 0.06) if t < top else math.exp(-(t - top) / 0.02)
        out.append(e * (math.sin(phase) + 0.25 * math.sin(2 * phase)))
    return fade(out, 0.004, 0.015)


def handle_locked(rng):
    # "Not yet": the handle knocks softly against its stop, then two wooden notes step down.
    out = zeros(seconds(0.55))
    knock = filtered(noise(rng, seconds(0.04)), "bandpass", 700.0, 1.4)
    mix_into(out, [v * math.exp(-i / (0.008 * RATE)) for i, v in enumerate(knock)], 0, 1.2)
    mix_into(out, marimba(72, 0.3), seconds(0.03), 0.7)
    mix_into(out, marimba(67, 0.4), seconds(0.17), 0.7)
    return fade(out, 0.003, 0.1)


def shutter(rng):
    # A toy camera: two soft clicks of the shutter opening and closing, with a tiny bright
    # "ting" after, so that a child hears the picture being kept.
    dur = 0.42
    n = seconds(dur)
    out = zeros(n)
    for at, gain, centre in ((0.0, 1.0, 3200.0), (0.085, 0.8, 2400.0)):
        click_n = seconds(0.03)
        burst = filtered(noise(rng, click_n), "bandpass", centre, 1.4)
        for i in range(click_n):
            t = i / RATE
            burst[i] *= min(1.0, t / 0.0015) * math.exp(-t / 0.006)
        body = []
        phase = 0.0
        for i in range(seconds(0.05)):
            t = i / RATE
            phase += TAU * (900.0 - 4000.0 * t) / RATE
            body.append(math.sin(phase) * math.exp(-t / 0.012))
        mix_into(out, burst, seconds(at), 2.2 * gain)
        mix_into(out, body, seconds(at), 0.35 * gain)
    mix_into(out, glock(96, 0.3), seconds(0.13), 0.25)
    return fade(out, 0.001, 0.06)


def boing(rng):
    # A toy spring: a round tone that drops and wobbles as it settles, over a soft thump, for the
    # menu's beach toys when a finger makes them hop.
    dur = 0.5
    n = seconds(dur)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 260.0 * (1.0 + 0.7 * math.exp(-t / 0.04)) * (1.0 + 0.1 * math.sin(TAU * 13.0 * t) * math.exp(-t / 0.18))
        phase += TAU * f / RATE
        e = min(1.0, t / 0.004) * math.exp(-t / 0.16)
        out.append(e * (math.sin(phase) + 0.2 * math.sin(2 * phase)))
    thump = []
    phase = 0.0
    for i in range(seconds(0.08)):
        t = i / RATE
        phase += TAU * (140.0 - 600.0 * t) / RATE
        thump.append(math.sin(phase) * math.exp(-t / 0.02))
    mix_into(out, thump, 0, 0.5)
    return fade(out, 0.002, 0.08)


# ---------------------------------------------------------------- voices

def espeak_voice(text, voice, pitch, speed, cents, tmp, extra=()):
    """Speaks text with espeak-ng and returns it shifted by cents, at RATE."""
    raw = os.path.join(tmp, "raw.wav")
    out = os.path.join(tmp, "voice.wav")
    subprocess.run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-a", "120", "-w", raw, text],
                   check=True, stdout=subprocess.DEVNULL)
    effects = ["gain", "-8", "highpass", "120", "pitch", str(cents)] + list(extra) + [
        "silence", "1", "0.005", "0.3%", "reverse", "silence", "1", "0.005", "0.3%", "reverse",
        "rate", "-v", str(RATE)]
    subprocess.run(["sox", "-R", raw, "-b", "16", "-c", "1", out] + effects, check=True)
    return read_wav(out)


def ten_seconds(rng, tmp):
    voice = espeak_voice("Ten seconds!", "en-us+f4", 70, 145, 250, tmp, extra=["treble", "3", "reverb", "12", "50", "40"])
    return fade(voice, 0.005, 0.08) + zeros(seconds(0.05))


def cheering_children(rng, tmp):
    dur = 2.2
    n = seconds(dur)
    out = zeros(n)
    calls = [("Yay!", "en-us+f2", 80, 150, 500, 0.00),
             ("Hooray!", "en-us+f4", 85, 165, 700, 0.12),
             ("Yaaay!", "en-gb+m3", 70, 140, 1000, 0.28),
             ("Woo hoo!", "en-us+f3", 90, 170, 600, 0.45),
             ("Yippee!", "en-us+f1", 80, 160, 800, 0.72),
             ("Hooray!", "en-gb+f5", 75, 150, 900, 0.95),
             ("Yay!", "en-us+m1", 60, 150, 1100, 1.15)]
    for text, voice, pitch, speed, cents, at in calls:
        v = espeak_voice(text, voice, pitch, speed, cents, tmp)
        v = fade(v, 0.01, 0.05)
        mix_into(out, v, seconds(at), 0.42)
    # Soft applause: many small claps, thinning out at the end.
    t = 0.05
    while t < dur - 0.15:
        density = 22.0 if t < 1.4 else 22.0 * (1.0 - (t - 1.4) / (dur - 1.4))
        mix_into(out, clap(rng), seconds(t), 0.08 * rng.uniform(0.6, 1.0))
        t += rng.expovariate(max(3.0, density))
    return fade(out, 0.02, 0.4)


# ---------------------------------------------------------------- table

MUSIC = "music"
EFFECT = "effect"

CLIPS = [
    ("MachineOffLoop", MUSIC, machine_off_loop),
    ("MachineOnLoop", MUSIC, machine_on_loop),
    ("SprayingLoopUpgrade", MUSIC, spraying_loop),
    ("10seconds", EFFECT, ten_seconds),
    ("ButtonPress", EFFECT, button_press),
    ("CheeringChildren", EFFECT, cheering_children),
    ("Delete", EFFECT, delete),
    ("Drink", EFFECT, drink),
    ("Freeze", EFFECT, freeze),
    ("MachineLever", EFFECT, machine_lever),
    ("Slurp0", EFFECT, slurp0),
    ("Slurp1", EFFECT, slurp1),
    ("Slurp2", EFFECT, slurp2),
    ("StartSpraying", EFFECT, start_spraying),
    ("Undo", EFFECT, undo),
    ("Shutter", EFFECT, shutter),
    ("Boing", EFFECT, boing),
    ("HandleLocked", EFFECT, handle_locked),
]

VOICED = {ten_seconds, cheering_children}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder for the WAV files")
    parser.add_argument("--only", nargs="*", help="clip names to make (default: all)")
    parser.add_argument("--masters", action="store_true",
                        help="write the 16-bit 44.1 kHz masters instead of the stored clips")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    names = [c[0] for c in CLIPS]
    for name in args.only or []:
        if name not in names:
            parser.error("unknown clip: %s (one of %s)" % (name, ", ".join(names)))
    with tempfile.TemporaryDirectory() as tmp:
        for index, (name, kind, make) in enumerate(CLIPS):
            if args.only and name not in args.only:
                continue
            rng = random.Random(7100 + index)
            buf = make(rng, tmp) if make in VOICED else make(rng)
            if kind == MUSIC:
                buf = normalise(buf, MUSIC_PEAK_DB, MUSIC_RMS_DB)
            else:
                buf = soft_clip(normalise(buf, EFFECT_PEAK_DB, EFFECT_RMS_DB))
            path = os.path.join(args.out, name + ".wav")
            if args.masters:
                write_wav(path, buf)
            else:
                write_stored(path, buf, tmp, loop=kind == MUSIC)
            print("%-20s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS" % (
                name, len(buf) / RATE, 20 * math.log10(peak(buf)), 20 * math.log10(rms(buf))))


if __name__ == "__main__":
    main()
