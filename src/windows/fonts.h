#pragma once

// Makes "宋体", the face every window asks for, the mainland Song face Noto Serif CJK SC (。 and ，
// in the mainland shape, toned vowels and ɡ of the pinyin, a small l that is no 1), with faces
// for the rare characters it lacks behind it, and makes it the program's own font. Without this the
// desktop's default would show Japanese glyph shapes for Chinese text. Call once, after the
// application object exists.
void installProgramFonts();
