// The reference tables are embedded into this library as Qt resources; this file only gives the
// library something to compile.
namespace yanlan_tables_anchor
{
int present = 1;
}
