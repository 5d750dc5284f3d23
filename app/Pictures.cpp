#include "app/Pictures.h"

#include "app/Module1Texts.h"

namespace {
// A slot is filled by the first load that gives a picture and never emptied; an empty result
// is not remembered, so the next call tries again.
fw::PicturePtr cached(fw::PicturePtr& slot, const char* name)
{
    if (!slot)
        slot = fw::Picture::FromResources(QString::fromLatin1(name));
    return slot;
}
} // namespace

#define ZORVO_PICTURE(name)                                                                        \
    fw::PicturePtr name()                                                                          \
    {                                                                                              \
        static fw::PicturePtr pic;                                                                 \
        return cached(pic, #name);                                                                 \
    }

ZORVO_PICTURE(nop1a)
ZORVO_PICTURE(nop2a)
ZORVO_PICTURE(nop3a)
ZORVO_PICTURE(nop4a)
ZORVO_PICTURE(nop5a)
ZORVO_PICTURE(nop6a)
ZORVO_PICTURE(painArvontaFi)
ZORVO_PICTURE(painArvontaEn)
ZORVO_PICTURE(painUusipeliFi)
ZORVO_PICTURE(painUusipeliEn)
ZORVO_PICTURE(painKeskeytaFi)
ZORVO_PICTURE(painKeskeytaEn)
ZORVO_PICTURE(painJatkaFi)
ZORVO_PICTURE(painJatkaEn)
ZORVO_PICTURE(PikkuIkoni)

bool UsesFinnishPictures()
{
    return Module1::kKieliversio() == QLatin1String("Fi");
}
