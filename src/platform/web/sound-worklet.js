// The page's sound output on the browser's audio thread (web/page.js feeds it): it plays the blocks
// the game mixed, in order, and asks for more while it still has some to play; with none left it
// plays silence until the next arrives.
class KivoSoundOutput extends AudioWorkletProcessor {
  constructor(options) {
    super();
    this.blocks = [];
    this.offset = 0;  // frames of the first block already played
    this.queued = 0;  // frames not yet played
    this.asked = 0;   // blocks asked for and not yet come
    this.blockFrames = options.processorOptions.blockFrames;
    this.targetFrames = options.processorOptions.targetFrames;
    this.port.onmessage = (e) => {
      this.blocks.push(e.data);
      this.queued += e.data[0].length;
      this.asked = Math.max(0, this.asked - 1);
    };
    this.ask();
  }

  ask() {
    const want = Math.ceil((this.targetFrames - this.queued) / this.blockFrames) - this.asked;
    if (want <= 0) return;
    this.asked += want;
    this.port.postMessage(want);
  }

  process(inputs, outputs) {
    const out = outputs[0];
    const frames = out[0].length;
    let written = 0;
    while (written < frames && this.blocks.length) {
      const block = this.blocks[0];
      const n = Math.min(frames - written, block[0].length - this.offset);
      for (let c = 0; c < out.length; c++)
        out[c].set(block[Math.min(c, block.length - 1)].subarray(this.offset, this.offset + n), written);
      written += n;
      this.offset += n;
      this.queued -= n;
      if (this.offset === block[0].length) {
        this.blocks.shift();
        this.offset = 0;
      }
    }
    this.ask();
    return true;
  }
}

registerProcessor('kivo-sound-output', KivoSoundOutput);
