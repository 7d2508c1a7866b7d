// The handwriting pad's characters are embedded into this library as a Qt resource; this file
// only gives the library something to compile.
namespace yanlan_handwritingtable_anchor
{
int present = 1;
}
