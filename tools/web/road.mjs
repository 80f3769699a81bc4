// The road's frame rates and entry frames (tools/web/idle.mjs) on several builds of the game,
// interleaved: a change's before and after.
//     node --experimental-websocket tools/web/road.mjs NAME=SITE [NAME=SITE ...] [RUNS]
//     (KIVO_WEB_PORT: the first of the servers' ports)
import { roadBench } from './idle.mjs';

const args = process.argv.slice(2);
const runs = /^\d+$/.test(args.at(-1) || '') ? Number(args.pop()) : 3;
const folders = Object.fromEntries(args.map((a) => a.split('=')));
if (!Object.keys(folders).length) {
  console.error('usage: road.mjs NAME=SITE [NAME=SITE ...] [RUNS]');
  process.exit(2);
}
await roadBench(folders, { runs, port: Number(process.env.KIVO_WEB_PORT || 0) });
