// UPOQTX: the day's sales of articles sold by their bar code (lines marked
// "R" or "G") posted as ingredient use per warehouse, on top of the recipe
// explosion's, with its own closed-day guard, an error list and the report
// "SALIDAS POR ALMACEN UPCs".
#ifndef INVENTORY_UPOQTX_H_
#define INVENTORY_UPOQTX_H_

namespace common {
class Library;
}

namespace inventory {

void RunUpoqtx(common::Library& lib);

}  // namespace inventory

#endif  // INVENTORY_UPOQTX_H_
