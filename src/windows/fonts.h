#pragma once

// Makes "宋体", the face every window and picture asks for, the Song face AR PL UMing CN, with
// Noto Serif CJK SC (and Noto Sans CJK SC) where it lacks a glyph, and makes it the program's
// own font. Without this the desktop's default would show Japanese glyph shapes for Chinese text.
// Call once, after the application object exists.
void installProgramFonts();
