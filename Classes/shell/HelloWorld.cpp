/*
 * Shows a minimal screen with a close button, a greeting and a picture, all placed relative to the
 * visible area. The scene owns the layer, and the button's callback ends the director.
 */
#include "shell/HelloWorld.h"

#include "engine/render/label/Label.h"
#include "engine/render/menu/ImageMenuItem.h"
#include "engine/render/menu/Menu.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

Scene* HelloWorld::createScene() {
  Scene* scene = Scene::create();
  // If the layer cannot be created, the caller still gets a scene, but an empty one.
  if (HelloWorld* layer = HelloWorld::create()) scene->addChild(layer);
  return scene;
}

HelloWorld* HelloWorld::create() { return createObject<HelloWorld>(); }

bool HelloWorld::init() {
  if (!Layer::init()) return false;
  const Size visible = Director::getInstance()->getVisibleSize();
  const Vec2 origin = Director::getInstance()->getVisibleOrigin();

  ImageMenuItem* close = ImageMenuItem::create("CloseNormal.png", "CloseSelected.png", "",
                                               [this](Object* sender) { menuCloseCallback(sender); });
  const Size item = close->contentSize();
  // Half the item's size is taken off so that it sits flush in the corner: at origin 0, 0 and
  // width 640, a 40 by 40 item is centred at 620, 20.
  close->setPosition(origin.x + visible.width - item.width / 2, origin.y + item.height / 2);
  Menu* menu = Menu::create({close});
  // With the menu at zero, the item's position can be given in layer coordinates.
  menu->setPosition(Vec2::Zero);
  addChild(menu, 1);

  Label* label = Label::createSystem("Hello World", "Arial", 24);
  // The centre lies one full label height below the top edge, which leaves half a height of space
  // above the text.
  label->setPosition(origin.x + visible.width / 2, origin.y + visible.height - label->contentSize().height);
  addChild(label, 1);

  Sprite* picture = Sprite::create("HelloWorld.png");
  picture->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  // z 0 keeps the picture beneath the button and the label at z 1.
  addChild(picture, 0);
  return true;
}

void HelloWorld::menuCloseCallback(Object*) { Director::getInstance()->end(); }
