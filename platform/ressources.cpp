/*
 * Wraps each bundled picture and font in a function-local resource object, made on first call,
 * which the public accessors read through get(); liberer_polices releases the two font objects.
 */
#include "platform/ressources.h"

#include "platform/FontResource.h"
#include "platform/PictureResource.h"

namespace {
PictureResource& aproposFile()
{
    static PictureResource resource(QStringLiteral("apropos.jpg"));
    return resource;
}

PictureResource& iconFile()
{
    static PictureResource resource(QStringLiteral("Icone_64.jpg"));
    return resource;
}

FontResource& viewFont()
{
    static FontResource resource(QStringLiteral("Ponctil View 24.ttf"));
    return resource;
}

FontResource& embossFont()
{
    static FontResource resource(QStringLiteral("Ponctil Embo 24.ttf"));
    return resource;
}
} // namespace

PictureRef apropos()
{
    return aproposFile().get();
}

PictureRef Icone_64()
{
    return iconFile().get();
}

QByteArray PonctilView24()
{
    return viewFont().get();
}

QByteArray PonctilEmbo24()
{
    return embossFont().get();
}

void liberer_polices()
{
    // Only the fonts are released here; the picture objects stay until static destruction.
    embossFont().release();
    viewFont().release();
}
