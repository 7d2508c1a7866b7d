// Prints pinyin-pro's reading of every Chinese character of each line of standard input, one line
// of output a line of input, the syllables apart by blanks, for bench_readings to set beside the
// annotation's:
//
//   node pinyinpro.js NODE_MODULES < sentences
//
// 一 and 不 keep their own tones (no tone sandhi), as the dictionary writes them.
'use strict';
const path = require('path');
const [modules] = process.argv.slice(2);
const { pinyin } = require(path.resolve(modules, 'pinyin-pro'));

const han = /\p{Script=Han}/u;
const input = require('fs').readFileSync(0, 'utf8').split('\n');
if (input.length && input[input.length - 1] === '') input.pop();
const out = [];
for (const line of input) {
  const chars = Array.from(line);
  const syllables = pinyin(line, { type: 'array', toneSandhi: false });
  const readings = [];
  // pinyin-pro gives one item a character; only the Chinese ones are compared.
  for (let i = 0; i < chars.length; ++i) {
    if (han.test(chars[i])) readings.push(syllables[i] || '?');
  }
  out.push(readings.join(' '));
}
process.stdout.write(out.join('\n') + '\n');
